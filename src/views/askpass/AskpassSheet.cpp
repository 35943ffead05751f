#include "views/askpass/AskpassSheet.h"

#include "widgets/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

using Kind = AskpassPrompt::Kind;

constexpr int sheetWidth = 480;
constexpr QStringView continuePhrase = u"Are you sure you want to continue connecting";

} // namespace

AskpassSheet::AskpassSheet(AskpassQuestion question, QWidget* parent) : QDialog(parent), m_question(std::move(question))
{
    const AskpassPrompt& prompt = m_question.prompt;
    setWindowModality(Qt::WindowModal);
    setWindowTitle(title(prompt));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    column->addWidget(ViewStyle::label(title(prompt), ViewStyle::font(15, QFont::DemiBold)));
    if (!prompt.host.isEmpty())
        column->addWidget(ViewStyle::label(prompt.host, ViewStyle::monospace(14), true));
    QLabel* text = ViewStyle::label(
        body(prompt), prompt.kind == Kind::confirm ? ViewStyle::monospace(14) : ViewStyle::font(14), false, true);
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The body sets the sheet's width; the layout keeps the whole sheet at its size.
    text->setFixedWidth(sheetWidth - 32);
    column->addWidget(text);

    if (prompt.kind == Kind::secret || prompt.kind == Kind::plain) {
        m_field = new QLineEdit;
        m_field->setEchoMode(prompt.kind == Kind::secret ? QLineEdit::Password : QLineEdit::Normal);
        m_field->setFont(ViewStyle::font(14));
        column->addWidget(m_field);
        setFocusProxy(m_field);
    }

    auto* row = new QHBoxLayout;
    row->addStretch();
    if (prompt.kind == Kind::notice) {
        //: Askpass sheet: the one button of a notice from ssh, which closes it.
        m_default = new QPushButton(tr("Dismiss"));
        connect(m_default, &QPushButton::clicked, this, [this] { give(std::nullopt); });
    } else {
        //: Askpass sheet: button that answers nothing; ssh, sudo or git then stops asking.
        auto* cancel = new QPushButton(tr("Cancel"));
        cancel->setAutoDefault(false);
        connect(cancel, &QPushButton::clicked, this, [this] { give(std::nullopt); });
        row->addWidget(cancel);
        m_default = prompt.kind == Kind::confirm
            ? /*: Askpass sheet: button that trusts an unknown host key. */ new QPushButton(tr("Trust and Connect"))
            //: Askpass sheet: button that sends what was typed.
            : new QPushButton(tr("OK"));
        connect(m_default, &QPushButton::clicked, this, [this] {
            if (m_field)
                give(m_field->text());
            else
                give(QStringLiteral("yes"));
        });
    }
    m_default->setDefault(true);
    row->addWidget(m_default);
    column->addLayout(row);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

QString AskpassSheet::title(const AskpassPrompt& prompt)
{
    switch (prompt.kind) {
    case Kind::confirm:
        //: Askpass sheet title for a host key that is not yet trusted.
        return tr("Unknown host");
    case Kind::plain:
        //: Askpass sheet title when git asks for a user name.
        return tr("git asks");
    case Kind::secret:
    case Kind::notice:
        break;
    }
    return prompt.rootMode ? /*: Askpass sheet title when sudo asks for the password for root mode. */ tr("sudo asks")
                           : /*: Askpass sheet title when ssh asks for a password or passphrase. */ tr("ssh asks");
}

QString AskpassSheet::body(const AskpassPrompt& prompt)
{
    const QString text = prompt.text.trimmed();
    const qsizetype phrase = text.indexOf(continuePhrase);
    if (prompt.kind != Kind::confirm || phrase < 0)
        return text;
    //: Askpass sheet: the question under the fingerprint of an unknown host key.
    const QString question = tr("Trust this key and connect? It is added to ~/.ssh/known_hosts.");
    return text.left(phrase).trimmed() + u"\n\n" + question;
}

void AskpassSheet::give(std::optional<QString> answer)
{
    if (m_given)
        return;
    m_given = true;
    const bool given = answer.has_value();
    emit answered(std::move(answer));
    if (m_field)
        m_field->clear();
    if (given)
        accept();
    else
        QDialog::reject();
}

void AskpassSheet::reject()
{
    give(std::nullopt);
}

} // namespace quon
