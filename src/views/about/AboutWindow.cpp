/*
 * Builds a window that exists at most once at a time and is reached through present(), which makes
 * it on demand and raises it. The constructor stacks the header, with its support plate, and the
 * credits in one scrolling column, and pins the button bar below it. The builder methods return
 * widgets without a parent, which the layouts then take over, and they store the buttons that the
 * accessors hand out. The website and support buttons both go through openPage() to the
 * replaceable openUrl.
 */
#include "views/about/AboutWindow.h"

#include "model/about/AboutFacts.h"
#include "model/base/Symbol.h"
#include "model/language/AppLanguage.h"
#include "model/update/Website.h"
#include "views/about/AcknowledgementsWindow.h"
#include "views/about/ScaledFont.h"
#include "widgets/ViewStyle.h"
#if QUON_UPDATE_CHECK
#include "model/update/UpdateCheck.h"
#endif

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quon {

namespace {

// A QPointer turns null by itself when the window is deleted, so window() then returns none
// instead of a dangling pointer, and a later present() would make a new window.
QPointer<AboutWindow> theAboutWindow;

// The plate's colour: a deep rose, the same in both themes.
const QColor plateColour = QColor::fromRgbF(0.89F, 0.16F, 0.36F);

// Makes a wrapping label without a parent; the caller must put it in a layout, which gives it an
// owner. `size` is on the scale of scaledFont(), where 13 is the desktop's own text size: 24 on a
// 10 point desktop gives about 18.5 points.
QLabel* label(const QString& text, qreal size, QFont::Weight weight, bool secondary)
{
    auto* shown = new QLabel(text);
    // Without this a QLabel guesses the format, and text that looks like markup would be rendered
    // instead of shown as written.
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    shown->setFont(scaledFont(shown->font(), size, weight));
    if (secondary)
        shown->setForegroundRole(QPalette::PlaceholderText);
    return shown;
}

// The language is read at each click, so the page follows the language in use at that moment.
void openPage(Website::Page page)
{
    AboutWindow::openUrl(Website::url(page, AppLanguage::current()));
}

} // namespace

// Looked up at each click, so a replacement also works for a window that already exists. It must
// not be left empty: calling an empty std::function throws.
std::function<void(const QUrl&)> AboutWindow::openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

// All button members are set in here through the builders, m_support by way of header(), so the
// accessors that dereference them hold as soon as the constructor is done.
AboutWindow::AboutWindow() : EscClosableWindow(QStringLiteral("QuondeckAbout"), true)
{
    //: Title of the About window
    setWindowTitle(tr("About Quondeck"));
    setMinimumSize(smallestSize);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* content = new QWidget;
    content->setBackgroundRole(QPalette::Base);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(28, 20, 28, 20);
    column->setSpacing(18);
    column->addWidget(header());
    column->addWidget(ViewStyle::divider());
    column->addWidget(credits());
    // Takes the height left over in a tall window, so the header and credits stay together at the
    // top.
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    // The content follows the width of the view, which makes the labels wrap anew on each resize.
    // With the horizontal bar switched off, content of a fixed width could be cut off with no way
    // to reach it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setBackgroundRole(QPalette::Base);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    // The only part with a stretch: it gets the spare height, while the divider and the button bar
    // stay in view however far the text is scrolled.
    window->addWidget(scroll, 1);
    window->addWidget(ViewStyle::divider());
    window->addWidget(buttonBar());
    restoreFrame(firstSize);
}

QWidget* AboutWindow::header()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/about/quondeck.svg")).pixmap(112, 112));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    // The lines take the column's width and centre their text, so they wrap in it.
    QLabel* name = label(QStringLiteral("Quondeck"), 24, QFont::DemiBold, false);
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name);
    const QString version = AboutFacts::version(AboutFacts::release(), AboutFacts::build());
    if (!version.isEmpty()) {
        //: Under the program's name in the About window; %1 is the version.
        QLabel* line = label(tr("Version %1").arg(version), 13, QFont::Normal, true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        line->setAlignment(Qt::AlignHCenter);
        column->addWidget(line);
    }
    if (const QString copyright = AboutFacts::copyright(); !copyright.isEmpty()) {
        QLabel* line = label(copyright, 12, QFont::Normal, true);
        line->setAlignment(Qt::AlignHCenter);
        column->addWidget(line);
    }
    column->addSpacing(10);
    // As wide as it may be, centred: the spaces beside it take only what it leaves.
    auto* centred = new QHBoxLayout;
    // With stretches of 1, 100 and 1 the plate takes nearly the whole row until it meets its
    // maximum of 440. In a row of 504 it stops there and leaves 32 on either side.
    centred->addStretch(1);
    centred->addWidget(supportPlate(), 100);
    centred->addStretch(1);
    column->addLayout(centred);
    return box;
}

QWidget* AboutWindow::supportPlate()
{
    auto* plate = new QFrame;
    // The style sheet below selects by this name, so the two must match. A rule without a selector
    // would also reach the children and draw the border round the label.
    plate->setObjectName(QStringLiteral("supportPlate"));
    plate->setMaximumWidth(440);
    // Both uses are translucent, 0.08 for the fill and 0.28 for the border, so the plate tints the
    // window's own background and suits a light and a dark theme.
    const auto rgba = [](qreal alpha) {
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(plateColour.red())
            .arg(plateColour.green())
            .arg(plateColour.blue())
            .arg(alpha);
    };
    plate->setStyleSheet(QStringLiteral("#supportPlate { background: %1; border: 1px solid %2; border-radius: 12px; }")
                             .arg(rgba(0.08), rgba(0.28)));
    auto* column = new QVBoxLayout(plate);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    //: The thanks on the About window's support plate.
    QLabel* thanks = label(
        tr("Thanks for your support to keep creating products of exceptional quality."), 14, QFont::Medium, false);
    thanks->setAlignment(Qt::AlignHCenter);
    // A wrapping label can be squeezed very narrow; with the side margins of 20 this keeps the
    // plate at least 280 wide.
    thanks->setMinimumWidth(240);
    column->addWidget(thanks);
    //: The button on the About window's support plate; opens the website's support page.
    m_support = new QPushButton(Symbols::icon(Symbol::heart, Qt::white), tr("Support Independent Software…"));
    // A style sheet replaces the native drawing of the button, so the pressed look has to be given
    // too. darker(120) divides the colour's brightness by 1.2, here from 0.89 to about 0.74.
    m_support->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 6px; padding: 6px 14px; }"
        "QPushButton:pressed { background: %2; }")
                                 .arg(plateColour.name(), plateColour.darker(120).name()));
    connect(m_support, &QPushButton::clicked, this, [] { openPage(Website::Page::support); });
    column->addWidget(m_support, 0, Qt::AlignHCenter);
    return plate;
}

QWidget* AboutWindow::credits()
{
    auto* box = new QWidget;
    box->setMaximumWidth(520);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    for (const AboutFacts::Section& section : AboutFacts::sections()) {
        // Two spacings group the text: 4 between a heading and its own text, 14 between one
        // section and the next.
        auto* block = new QVBoxLayout;
        block->setSpacing(4);
        if (!section.heading.isEmpty())
            block->addWidget(label(AboutFacts::shownHeading(section.heading), 14, QFont::DemiBold, false));
        QLabel* text = label(section.text, 13.5, QFont::Normal, false);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        block->addWidget(text);
        column->addLayout(block);
    }
    return box;
}

// m_update is set only when QUON_UPDATE_CHECK is on and otherwise stays null, so users of
// updateButton() must check it.
QWidget* AboutWindow::buttonBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 12, 20, 12);
    //: Button of the About window
    m_acknowledgements = new QPushButton(tr("Acknowledgements…"));
    connect(m_acknowledgements, &QPushButton::clicked, this, [] { AcknowledgementsWindow::present(); });
    row->addWidget(m_acknowledgements);
#if QUON_UPDATE_CHECK
    //: Button of the About window
    m_update = new QPushButton(tr("Check for Updates…"));
    connect(m_update, &QPushButton::clicked, this, [] { UpdateCheck::run(false); });
    row->addWidget(m_update);
#endif
    // Pushes the website button to the far end, away from those before it.
    row->addStretch();
    //: Button of the About window; opens the website's start page.
    m_website = new QPushButton(tr("Website"));
    connect(m_website, &QPushButton::clicked, this, [] { openPage(Website::Page::home); });
    row->addWidget(m_website);
    return bar;
}

void AboutWindow::present()
{
    // Kept for the whole run, closed or not; the application deletes it at the end.
    if (!theAboutWindow)
        theAboutWindow = new AboutWindow;
    theAboutWindow->bringForward();
}

AboutWindow* AboutWindow::window()
{
    return theAboutWindow;
}

} // namespace quon
