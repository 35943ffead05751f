/*
 * Lets the user choose the font of the lists and shows a sample of it. Control runs in a circle: a
 * widget's signal writes to AppSettings, whose change signals call showFont() or showSize(), and
 * these fill the widgets from the stored values. The widgets are silenced while they are filled,
 * so showing a value never stores one. showFont() ends in showSize(), which also redraws the
 * sample.
 */
#include "views/settingswindow/ListFontPane.h"

#include "model/settings/AppSettings.h"
#include "model/settings/FontCatalog.h"
#include "model/settingswindow/ListFontChoices.h"
#include "views/settingswindow/FontSample.h"
#include "views/settingswindow/SettingsForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quon {

ListFontPane::ListFontPane(AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_family(new QComboBox), m_weight(new QComboBox), m_size(new QSpinBox),
      m_sample(new FontSample)
{
    m_sample->setObjectName(QStringLiteral("sample"));
    auto* form = new SettingsForm(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form);
    //: The one section of the List Font settings pane
    m_rows = form->section(tr("List font"));
    //: Label of the font family menu
    m_rows->addRow(tr("Font:"), m_family);
    //: Label of the font face menu
    m_rows->addRow(tr("Weight:"), m_weight);
    m_size->setRange(ListFontChoices::smallestSize, ListFontChoices::largestSize);
    //: Unit after the list font size, in points
    m_size->setSuffix(tr(" pt"));
    m_size->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    //: Label of the list font size
    m_rows->addRow(tr("Size:"), m_size);
    auto* sample = new QVBoxLayout;
    sample->setSpacing(6);
    sample->addWidget(m_sample);
    //: Note under the list font sample
    sample->addWidget(SettingsForm::note(tr("Ctrl + scroll over a list changes the size too.")));
    m_rows->addRow(sample);

    // activated comes only from the user's own choice, not from setCurrentIndex(). The present
    // font name goes along with the new family, as the setting holds the name of a face and not of
    // a family.
    connect(m_family, &QComboBox::activated, this, [this](int index) {
        m_settings.setFontName(AppSettings::face(m_family->itemData(index).toString(), m_settings.fontName()));
    });
    connect(m_weight, &QComboBox::activated, this,
        [this](int index) { m_settings.setFontName(m_weight->itemData(index).toString()); });
    // Unlike activated, valueChanged also follows setValue(), which is why showSize() blocks the
    // signals. The comparison avoids storing a size that is already set.
    connect(m_size, &QSpinBox::valueChanged, this, [this](int points) {
        const qint64 size = std::clamp<qint64>(points, ListFontChoices::smallestSize, ListFontChoices::largestSize);
        if (size != m_settings.fontSize())
            m_settings.setFontSize(size);
    });
    connect(&m_settings, &AppSettings::fontNameChanged, this, &ListFontPane::showFont);
    connect(&m_settings, &AppSettings::fontSizeChanged, this, &ListFontPane::showSize);
    showFont();
}

bool ListFontPane::showsWeight() const
{
    return m_rows->isRowVisible(m_weight);
}

QString ListFontPane::sampleText() const
{
    return m_sample->text();
}

void ListFontPane::showFont()
{
    const QString name = m_settings.fontName();
    const QString family = ListFontChoices::currentFamily(name);
    {
        const QSignalBlocker quiet(m_family);
        m_family->clear();
        // The present family is handed in with the installed ones, so that a stored font that is
        // not installed can still be listed.
        for (const QString& option : ListFontChoices::familyOptions(family, FontCatalog::monospacedFamilies()))
            m_family->addItem(option, option);
        m_family->setCurrentIndex(m_family->findData(family));
    }
    const QList<AppSettings::FontFace> faces = AppSettings::faces(family);
    {
        const QSignalBlocker quiet(m_weight);
        m_weight->clear();
        for (const AppSettings::FontFace& face : faces)
            m_weight->addItem(face.style, face.postScriptName);
        // findData() gives -1 for a name that is not among the faces, and the menu then shows no
        // choice instead of a wrong one.
        m_weight->setCurrentIndex(m_weight->findData(name));
    }
    // One face or none leaves nothing to choose: with 1 the whole row is hidden, label included,
    // with 2 it shows.
    m_rows->setRowVisible(m_weight, faces.size() >= 2);
    showSize();
}

void ListFontPane::showSize()
{
    {
        const QSignalBlocker quiet(m_size);
        // The spin box pulls a stored size outside its range to the nearest end. As its signals
        // are blocked, that adjusted number is only shown and the stored one stays.
        m_size->setValue(static_cast<int>(m_settings.fontSize()));
    }
    m_sample->show(ListFontChoices::sample(m_settings.fontName()), m_settings.listFont());
}

} // namespace quon
