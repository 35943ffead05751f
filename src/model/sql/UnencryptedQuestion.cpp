#include "model/sql/UnencryptedQuestion.h"

namespace quon {

QString UnencryptedQuestion::title() const
{
    if (unverified)
        //: Title of the question before a password goes to a server whose certificate was not checked; %1 is the host
        return tr("The certificate of %1 was not checked").arg(host);
    //: Title of the question before logging in to a server without encryption; %1 is the host
    return tr("%1 does not offer encryption").arg(host);
}

QString UnencryptedQuestion::message() const
{
    if (unverified)
        //: Message of the question before a password goes to a server whose certificate was not checked; %1 is the
        //: saved connection's name
        return tr(
            "The password for \u201C%1\u201D would go to a server whose certificate was not checked: anyone on the "
            "network between this computer and the server could pose as it and read the password. Connect only "
            "if you trust that network, or set TLS to \u201CRequired, certificate verified\u201D.")
            .arg(profile.name);
    //: Message of the question before logging in to a server without encryption; %1 is the saved connection's name
    return tr("The password for \u201C%1\u201D and everything you read or write there would travel unprotected: anyone "
              "on the network between this computer and the server could read it. It can also mean someone is "
              "interfering with the connection. Connect only if you know this server works without encryption.")
        .arg(profile.name);
}

} // namespace quon
