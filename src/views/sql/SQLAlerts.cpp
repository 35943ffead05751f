#include "views/sql/SQLAlerts.h"

#include "model/sql/SQLModel.h"
#include "model/tab/AppModel.h"
#include "views/chrome/TabAlerts.h"
#include "views/chrome/TabModals.h"

#include <QMessageBox>
#include <QPointer>

namespace quon {

namespace {

struct Texts {
    QString title;
    QString message;
    QString verb;
};

// One question field of the model as an alert: `field` reads it, `texts`
// words it, `answer` runs the yes with the value shown and `dismiss` clears it.
template<typename Question>
TabModals::Kind alertFor(AppModel& tab, const std::optional<Question>& (SQLModel::*field)() const,
    std::function<Texts(const Question&)> texts, void (SQLModel::*answer)(Question), void (SQLModel::*dismiss)())
{
    return {
        [&tab, field]() -> std::optional<QString> {
            const SQLModel* sql = tab.sqlModel();
            if (!sql || !(sql->*field)())
                return std::nullopt;
            return ((sql->*field)())->id.toString();
        },
        [&tab, field, texts, answer, dismiss](QWidget* parent) -> QDialog* {
            const QPointer<SQLModel> sql(tab.sqlIfMade());
            const Question question = *((*sql).*field)();
            const Texts shown = texts(question);
            QMessageBox* alert = TabAlerts::wary(shown.title, shown.message, shown.verb, parent);
            return TabAlerts::answered(
                alert, tab,
                [sql, field, answer] {
                    // Only the question still asked is answered.
                    if (sql && ((*sql).*field)())
                        ((*sql).*answer)(*((*sql).*field)());
                },
                [sql, dismiss] {
                    if (sql)
                        ((*sql).*dismiss)();
                });
        },
    };
}

} // namespace

void SQLAlerts::install(TabModals& modals, AppModel& tab)
{
    modals.add(alertFor<PendingRemoval>(
        tab, &SQLModel::pendingRemoval,
        [](const PendingRemoval& removal) {
            return Texts {removal.title(), removal.message(), removal.verb()};
        },
        &SQLModel::confirmRemoval, &SQLModel::dismissRemoval));
    modals.add(alertFor<UnencryptedQuestion>(
        tab, &SQLModel::unencryptedQuestion,
        [](const UnencryptedQuestion& question) {
            //: Button: log in although the server offers no encryption or its certificate was not checked
            return Texts {question.title(), question.message(), tr("Connect Without Encryption")};
        },
        &SQLModel::connectUnencrypted, &SQLModel::dismissUnencryptedQuestion));
    modals.add(alertFor<CertificateQuestion>(
        tab, &SQLModel::certificateQuestion,
        [](const CertificateQuestion& question) {
            //: Button: accept this one server certificate from now on
            return Texts {question.title(), question.message(), tr("Trust This Certificate")};
        },
        &SQLModel::trustCertificate, &SQLModel::dismissCertificateQuestion));
}

} // namespace quon
