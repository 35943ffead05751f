#include "views/settingswindow/TextEditorsDetail.h"

#include "model/settings/AppSettings.h"
#include "model/settingswindow/InstalledApps.h"
#include "views/settingswindow/AppChooser.h"
#include "views/settingswindow/AppRow.h"
#include "views/settingswindow/BoxedList.h"
#include "views/settingswindow/DetailColumn.h"
#include "views/settingswindow/DetailHeader.h"
#include "views/settingswindow/MenuPreview.h"
#include "views/settingswindow/RowControls.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Icons.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

// A field that shows the setting without moving the cursor of one being typed in.
void showText(QLineEdit& field, const QString& text)
{
    if (field.text() != text)
        field.setText(text);
}

} // namespace

TextEditorsDetail::TextEditorsDetail(AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_editing(settings), m_column(new DetailColumn),
      //: Button that adds an application to the text editors
      m_addApp(new QPushButton(Icons::add(), tr("Add App…"))),
      //: Button that adds a terminal command to the text editors
      m_addCommand(new QPushButton(QIcon::fromTheme(QStringLiteral("utilities-terminal")), tr("Add Terminal Command"))),
      //: Button that brings back the program's own list of text editors
      m_restore(new QPushButton(tr("Restore Defaults"))), m_preview(new MenuPreview({}))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_column);

    //: Heading of the editor of the text editors
    m_column->add(new DetailHeader(tr("Text Files"),
        //: Explanation under the heading of the editor of the text editors
        tr("Every text file gets these editors in Open With ▸, after the default app and any apps its extension "
           "adds. Which files count as text is set in the Text Files tab.")));

    auto* editors = new QVBoxLayout;
    editors->setSpacing(6);
    //: Heading of the list of text editors
    editors->addWidget(DetailColumn::heading(tr("Editors")));
    //: What the list of text editors shows while it has none
    m_editors = rowList(tr("No editors."), m_rows);
    editors->addWidget(m_editors);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addApp);
    buttons->addWidget(m_addCommand);
    buttons->addStretch(1);
    buttons->addWidget(m_restore);
    editors->addLayout(buttons);
    m_column->add(editors);

    auto* explanation = new QVBoxLayout;
    explanation->setSpacing(4);
    //: Heading of the explanation of the two kinds of text editors
    explanation->addWidget(DetailColumn::heading(tr("Apps and terminal commands")));
    //: Explanation of the two kinds of text editors
    auto* text = new QLabel(tr("An app gets the files — copies, for files on a host or in an archive. A terminal "
                               "command (vim, nvim -p, micro, hx) opens in a terminal tab with the files after it; "
                               "for a host's files it runs on the host over ssh, and in root mode through sudoedit."));
    text->setWordWrap(true);
    text->setForegroundRole(QPalette::PlaceholderText);
    explanation->addWidget(text);
    m_column->add(explanation);
    m_column->add(m_preview);

    connect(m_addApp, &QPushButton::clicked, this,
        [this] { AppChooser::choose(this, false, [this](const QString& path) { m_editing.addApp(path); }); });
    connect(m_addCommand, &QPushButton::clicked, this, [this] { m_editing.addTerminalCommand(); });
    connect(m_restore, &QPushButton::clicked, this, [this] { m_editing.restoreDefaults(); });
    connect(&m_settings, &AppSettings::editorsChanged, this, &TextEditorsDetail::showEditors);
    showEditors();
}

QList<QWidget*> TextEditorsDetail::rows() const
{
    return rowsIn(*m_rows);
}

void TextEditorsDetail::showEditors()
{
    const QList<ExternalEditor> editors = m_settings.editors();
    QList<std::pair<QUuid, ExternalEditor::Kind>> shown;
    for (const ExternalEditor& editor : editors)
        shown.append({editor.id, editor.kind});
    m_editors->setEmpty(editors.isEmpty());
    if (shown != m_shown) {
        m_shown = shown;
        clearRows(*m_rows);
        for (qsizetype i = 0; i < editors.size(); ++i)
            addRow(*m_rows, row(editors.at(i), i == 0, i == editors.size() - 1));
    } else {
        const QList<QWidget*> made = rows();
        for (qsizetype i = 0; i < editors.size(); ++i) {
            const ExternalEditor& editor = editors.at(i);
            showText(*made.at(i)->findChild<QLineEdit*>(QStringLiteral("name")), editor.name);
            if (auto* command = made.at(i)->findChild<QLineEdit*>(QStringLiteral("command")))
                showText(*command, editor.target);
            if (auto* target = made.at(i)->findChild<ElidedLabel*>(QStringLiteral("target")))
                //: An application editor's line while it names no application
                AppRow::showDetail(*target, editor.trimmedTarget().isEmpty() ? tr("No app chosen") : editor.target,
                    !editor.isUsable());
        }
    }
    auto* preview = new MenuPreview(EditorEditing::previewItems(editors));
    m_column->replace(m_preview, preview);
    m_preview = preview;
}

QWidget* TextEditorsDetail::row(const ExternalEditor& editor, bool first, bool last)
{
    const QUuid id = editor.id;
    auto* name = new QLineEdit(editor.name);
    name->setObjectName(QStringLiteral("name"));
    //: Placeholder of a text editor's name
    name->setPlaceholderText(tr("Name in the menu"));
    name->setFrame(false);
    connect(name, &QLineEdit::textEdited, this, [this, id](const QString& text) { m_editing.setName(id, text); });

    auto* detail = new QWidget;
    auto* line = new QHBoxLayout(detail);
    line->setContentsMargins(0, 0, 0, 0);
    QIcon icon;
    if (editor.kind == ExternalEditor::Kind::terminal) {
        icon = QIcon::fromTheme(QStringLiteral("utilities-terminal"));
        line->setSpacing(4);
        //: Label before a terminal editor's command
        auto* label = new QLabel(tr("Command:"));
        label->setForegroundRole(QPalette::PlaceholderText);
        line->addWidget(label);
        auto* command = new QLineEdit(editor.target);
        command->setObjectName(QStringLiteral("command"));
        //: Placeholder of a terminal editor's command
        command->setPlaceholderText(tr("e.g. vim"));
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPointSize(13);
        command->setFont(mono);
        command->setMaximumWidth(220);
        line->addWidget(command, 1);
        line->addStretch(1); // the field keeps to the left once it is at its widest
        connect(
            command, &QLineEdit::textEdited, this, [this, id](const QString& text) { m_editing.setTarget(id, text); });
    } else {
        icon = appIcon(InstalledApps::iconOf(editor.trimmedTarget()));
        line->setSpacing(6);
        ElidedLabel* target = AppRow::detailLine(
            editor.trimmedTarget().isEmpty() ? tr("No app chosen") : editor.target, !editor.isUsable());
        target->setObjectName(QStringLiteral("target"));
        line->addWidget(target, 1);
        //: Link that picks another application for a text editor
        auto* change = new QPushButton(tr("Change…"));
        change->setObjectName(QStringLiteral("change"));
        change->setFlat(true);
        change->setCursor(Qt::PointingHandCursor);
        change->setForegroundRole(QPalette::Link);
        line->addWidget(change);
        connect(change, &QPushButton::clicked, this, [this, id] {
            AppChooser::choose(this, false, [this, id](const QString& path) { m_editing.setTarget(id, path); });
        });
    }
    const auto move = [this, id](int step) { m_editing.move(id, step); };
    const auto remove = [this, id] { m_editing.remove(id); };
    return new AppRow(icon, name, detail, new RowControls(first, last, move, remove));
}

} // namespace quon
