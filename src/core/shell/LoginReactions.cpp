/*
 * Maps each kind of login problem to the messages to show, in order, and to what the login dialog
 * does next; messageWording turns one message into its text. Other, and any kind that leaves the
 * switch, gets the general failure text, the server's own words and focus on the server field.
 */
#include "shell/LoginReactions.h"

namespace app
{

namespace
{

using Box = ShellMessage::Box;
using Next = LoginReaction::Next;

ShellMessage styled(TextId text, int style, TextId caption = NoCaption)
{
    return {Box::Styled, text, style, caption, false};
}

ShellMessage serverWords()
{
    // A plain box carries no text id; messageWording returns the server's detail unchanged for it.
    return {Box::Plain, NoCaption, 0, NoCaption, true};
}

} // namespace

LoginReaction reactionTo(const LoginProblem& problem)
{
    using K = LoginProblem::Kind;
    switch (problem.kind) {
    case K::LoginFailed:
        return {{styled(645_txt, 3, 646_txt)}, Next::FocusUser};
    case K::ServerUnreachable:
        return {{styled(647_txt, 3, 648_txt), serverWords()}, Next::FocusServer};
    case K::NoDatabase:
        return {{}, Next::OfferDemoDatabases};
    case K::IncompleteDatabase:
        return {{{Box::Styled, 2501_txt, 3, NoCaption, true}}, Next::FocusServer};
    case K::NewerVersion:
        return {{{Box::Warning, 2177_txt, 0, 100_txt, true}}, Next::EndProgram};
    case K::UpdateRunning:
        return {{styled(665_txt, 3, 100_txt)}, Next::FocusServer};
    case K::TooManySessions:
        return {{styled(651_txt, 3), styled(381_txt, 0)}, Next::FocusServer};
    case K::NoViewRights:
        return {{styled(649_txt, 3), serverWords()}, Next::EndProgram};
    case K::Other:
        break;
    }
    // Reached for Other, and for any kind value the switch does not return for.
    return {{styled(649_txt, 3), serverWords()}, Next::FocusServer};
}

QString messageWording(const ShellMessage& message, const QString& detail)
{
    if (message.box == Box::Plain)
        return detail;
    QString text = txt(message.text);
    // The detail follows the text directly and ends with a full stop; a message without withDetail
    // ignores the detail.
    if (message.withDetail)
        text += detail + QLatin1Char('.');
    return text;
}

} // namespace app
