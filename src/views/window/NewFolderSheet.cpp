/*
 * Builds a modal-style sheet around one text field and decides, on each edit, whether its text can
 * become a folder name. The field's textChanged signal drives check(), which runs problem() and
 * updates the message and the button together. A click on the button passes through canCreate()
 * once more before create() hands the name on and closes the sheet. No verdict is stored: each
 * step works it out again from the field, the parent place and the taken names.
 */
#include "views/window/NewFolderSheet.h"

#include "core/base/Blanks.h"
#include "core/base/FileName.h"
#include "widgets/ElidedLabel.h"
#include "widgets/SheetLayout.h"
#include "widgets/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <sys/stat.h>

namespace quon {

namespace {

bool existsFollowingLinks(const QString& path)
{
    // stat follows symbolic links, so a link counts only if its target can be reached; any failure
    // reads as absent.
    struct stat info { };
    return ::stat(FileName::encode(path).constData(), &info) == 0;
}

} // namespace

NewFolderSheet::NewFolderSheet(
    VirtualPath parent, QSet<QString> taken, std::function<void(const QString&)> onCreate, QWidget* window)
    : QDialog(window), m_parent(std::move(parent)), m_taken(std::move(taken)), m_onCreate(std::move(onCreate)),
      m_name(new QLineEdit), m_message(ViewStyle::label(QStringLiteral(" "), ViewStyle::font(13))),
      m_create(new QPushButton(/*: Button of the new folder sheet. */ tr("Create")))
{
    //: Title of the sheet that makes a folder.
    QVBoxLayout* column = SheetLayout::column(*this, tr("New Folder"), 380, 10);
    auto* where = new ElidedLabel(Qt::ElideLeft);
    where->setFont(ViewStyle::font(13));
    ViewStyle::makeSecondary(where);
    //: Where the new folder goes; %1 is the folder's place.
    where->setText(tr("Create in:  %1").arg(m_parent.display()));
    column->addWidget(where);
    //: Placeholder of the new folder's name field.
    m_name->setPlaceholderText(tr("Folder name"));
    column->addWidget(m_name);
    QPalette red = m_message->palette();
    red.setColor(QPalette::WindowText, ViewStyle::red(palette()));
    m_message->setPalette(red);
    column->addWidget(m_message);
    SheetLayout::addButtons(*this, *column, m_create);
    connect(m_create, &QPushButton::clicked, this, [this] {
        if (canCreate())
            create();
    });
    connect(m_name, &QLineEdit::textChanged, this, &NewFolderSheet::check);
    // Nothing has been typed yet, so textChanged has not fired; this call gives the button its
    // disabled start.
    check();
    m_name->setFocus();
}

QString NewFolderSheet::trimmed(const QString& name)
{
    return trimmingSpacesAndTabs(name).toString();
}

std::optional<QString> NewFolderSheet::problem(
    const QString& name, const VirtualPath& parent, const QSet<QString>& taken)
{
    const QString t = trimmed(name);
    // An empty name gives no message, so canCreate() has to test for it separately.
    if (t.isEmpty())
        return std::nullopt;
    if (t.contains(u'/') || t.contains(u':'))
        //: Why a new folder's name cannot be used.
        return tr("A name cannot contain path separators.");
    if (t == u"." || t == u"..")
        //: Why a new folder's name cannot be used.
        return tr("That name is taken by the filesystem.");
    // A local parent is looked up on disk at each call: " docs " under /home tests /home/docs.
    // Elsewhere only the set given at construction is searched, by exact match.
    const bool exists = parent.isLocal() ? existsFollowingLinks(parent.real + u'/' + t) : taken.contains(t);
    if (exists)
        //: Why a new folder's name cannot be used.
        return tr("Something with this name is already here.");
    return std::nullopt;
}

QString NewFolderSheet::message() const
{
    return m_message->text().trimmed();
}

bool NewFolderSheet::canCreate() const
{
    return !trimmed(m_name->text()).isEmpty() && !problem(m_name->text(), m_parent, m_taken);
}

void NewFolderSheet::check()
{
    // The single space stands for no problem; message() trims it to an empty string.
    m_message->setText(problem(m_name->text(), m_parent, m_taken).value_or(QStringLiteral(" ")));
    m_create->setEnabled(canCreate());
}

void NewFolderSheet::create()
{
    // Calling an empty std::function would throw, hence the test.
    if (m_onCreate)
        m_onCreate(trimmed(m_name->text()));
    accept();
}

} // namespace quon
