#include "views/settingswindow/LanguagePicker.h"

#include "model/language/AppLanguage.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/ProgramShell.h"
#include "views/settingswindow/SettingsForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

LanguagePicker::LanguagePicker(UserDefaults& defaults, QWidget* parent)
    : QWidget(parent), m_defaults(defaults), m_chosen(AppLanguage::chosen(defaults))
{
    m_picker = new QComboBox;
    //: The language picker's first entry: the interface follows the system's language.
    m_picker->addItem(tr("Same as the system"), QString());
    m_picker->insertSeparator(1);
    // Each language in its own name, so its readers find it whatever the interface shows.
    for (const AppLanguage::Language& language : AppLanguage::available())
        m_picker->addItem(language.name, language.code);
    m_picker->setCurrentIndex(m_picker->findData(m_chosen));
    connect(m_picker, &QComboBox::activated, this, [this](int index) { pick(m_picker->itemData(index).toString()); });
    // The settings window outlives a pane's visit: the picker shows the choice as
    // stored, whoever wrote it last.
    connect(&m_defaults, &UserDefaults::written, this, [this] {
        const QString stored = AppLanguage::chosen(m_defaults);
        if (stored == m_chosen)
            return;
        m_chosen = stored;
        m_picker->setCurrentIndex(m_picker->findData(stored));
    });

    //: Label of the interface language picker in the General settings pane; & marks the key (with Alt) that moves to
    //: the picker
    auto* label = new QLabel(tr("&Language:"));
    label->setBuddy(m_picker);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_picker);
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(row);
    //: Note under the interface language picker
    column->addWidget(SettingsForm::note(tr("The new language is used from the next time Quondeck opens.")));
}

QMessageBox* LanguagePicker::restartQuestion() const
{
    return findChild<QMessageBox*>();
}

void LanguagePicker::pick(const QString& code)
{
    if (code == m_chosen)
        return;
    m_chosen = code;
    AppLanguage::choose(code, m_defaults);
    askRestart();
}

void LanguagePicker::askRestart()
{
    auto* question = new QMessageBox(this);
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    //: Title of the question after the interface language was changed
    question->setText(tr("Restart Quondeck now?"));
    question->setInformativeText(tr("The new language is used from the next time Quondeck opens."));
    //: Button of the restart question: the new language waits for the next start.
    question->setEscapeButton(question->addButton(tr("Later"), QMessageBox::RejectRole));
    //: Button of the restart question: quits and opens Quondeck again in the new language.
    QPushButton* restart = question->addButton(tr("Restart Now"), QMessageBox::AcceptRole);
    question->setDefaultButton(restart);
    connect(restart, &QPushButton::clicked, this, [] { ProgramShell::current().relaunch(); });
    question->open();
}

} // namespace quon
