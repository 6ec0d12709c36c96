/*
 * Tests app::reactionTo, which turns a LoginProblem into the messages to show and the next step of
 * the login. It also tests LoginProblem::fromDbError and app::messageWording. A table covers each
 * problem kind. Further tests check that database errors keep their text numbers and caption, that
 * a wording adds the detail where one is asked for, and that a missing object is named from the
 * server's message.
 */
#include "shell/LoginReactions.h"

#include <gtest/gtest.h>

namespace
{

using app::LoginProblem;
using app::LoginReaction;
using Box = app::ShellMessage::Box;
using K = LoginProblem::Kind;
using app::TextId;
using namespace app::literals;

// Sets only kind and texts; the other fields keep their defaults, so detail is empty and caption
// is whatever the type gives.
LoginProblem problemOf(K kind, QList<TextId> texts)
{
    LoginProblem p;
    p.kind = kind;
    p.texts = std::move(texts);
    return p;
}

TEST(LoginReactions, EveryProblemHasItsMessagesAndItsWayOn)
{
    struct Case {
        LoginProblem problem;
        QList<TextId> styledTexts; // in order, boxes of the program's own kind
        LoginReaction::Next next;
    };
    // Only Styled boxes are compared, so a kind with no Styled message expects an empty list; an
    // example is NewerVersion, whose single message is a Warning.
    const QList<Case> cases = {
        {problemOf(K::LoginFailed, {645_txt}), {645_txt}, LoginReaction::Next::FocusUser},
        {problemOf(K::ServerUnreachable, {647_txt}), {647_txt}, LoginReaction::Next::FocusServer},
        {problemOf(K::NoDatabase, {674_txt}), {}, LoginReaction::Next::OfferDemoDatabases},
        {problemOf(K::IncompleteDatabase, {2501_txt}),
         {2501_txt},
         LoginReaction::Next::FocusServer},
        {problemOf(K::NewerVersion, {2177_txt}), {}, LoginReaction::Next::EndProgram},
        {problemOf(K::UpdateRunning, {665_txt}), {665_txt}, LoginReaction::Next::FocusServer},
        {problemOf(K::TooManySessions, {651_txt, 381_txt}),
         {651_txt, 381_txt},
         LoginReaction::Next::FocusServer},
        {problemOf(K::NoViewRights, {649_txt}), {649_txt}, LoginReaction::Next::EndProgram},
        {problemOf(K::Other, {649_txt}), {649_txt}, LoginReaction::Next::FocusServer},
    };
    for (const Case& c : cases) {
        const LoginReaction r = app::reactionTo(c.problem);
        QList<TextId> styled;
        for (const app::ShellMessage& m : r.messages) {
            // Keeping only Styled boxes lets a reaction add Warning or Plain messages without
            // failing this table.
            if (m.box == Box::Styled)
                styled << m.text;
        }
        // The kind is streamed as an int so a failure shows which row of the table broke.
        EXPECT_EQ(styled, c.styledTexts) << static_cast<int>(c.problem.kind);
        EXPECT_EQ(r.next, c.next) << static_cast<int>(c.problem.kind);
    }
}

TEST(LoginReactions, DatabaseErrorsShowTheTextsAndCaptionsTheSessionNames)
{
    // The session reports the numbers it means; the login must show those, not others.
    for (db::ErrorKind error :
         {db::ErrorKind::LoginFailed, db::ErrorKind::ServerUnreachable,
          db::ErrorKind::ConnectionLost, db::ErrorKind::ObjectMissing, db::ErrorKind::Other}) {
        // Each error kind goes through fromDbError, so the texts and caption it picks are exactly
        // what the reaction has to reproduce.
        const LoginProblem p = LoginProblem::fromDbError(db::DbError(error, QStringLiteral("x")));
        QList<TextId> shown;
        QList<TextId> captions;
        for (const app::ShellMessage& m : app::reactionTo(p).messages) {
            // Plain boxes show raw wording and not a text of the session, so they are skipped;
            // every other box must show p.texts in order, each under p.caption.
            if (m.box != Box::Plain) {
                shown << m.text;
                captions << m.caption;
            }
        }
        EXPECT_EQ(shown, p.texts) << static_cast<int>(error);
        // The expected captions are one copy of p.caption per text; two texts, for example, give
        // {caption, caption}.
        EXPECT_EQ(captions, QList<TextId>(p.texts.size(), p.caption)) << static_cast<int>(error);
    }
}

TEST(LoginReactions, WordingCarriesTheDetailWhereAsked)
{
    const LoginReaction newer = app::reactionTo(problemOf(K::NewerVersion, {2177_txt}));
    ASSERT_EQ(newer.messages.size(), 1);
    EXPECT_EQ(newer.messages.first().box, Box::Warning);
    // The warning's wording is text 2177 followed directly by the version and a full stop, giving
    // txt(2177) + "32.9.1.".
    EXPECT_EQ(app::messageWording(newer.messages.first(), QStringLiteral("32.9.1")),
              app::txt(2177) + QStringLiteral("32.9.1."));

    const LoginReaction unreachable = app::reactionTo(problemOf(K::ServerUnreachable, {647_txt}));
    // An unreachable server gives two messages: first text 647 under caption 648, then a Plain box
    // whose wording is the detail passed in, unchanged.
    ASSERT_EQ(unreachable.messages.size(), 2);
    EXPECT_EQ(unreachable.messages.at(0).caption, 648_txt);
    EXPECT_EQ(unreachable.messages.at(1).box, Box::Plain);
    EXPECT_EQ(app::messageWording(unreachable.messages.at(1), QStringLiteral("no route")),
              QStringLiteral("no route"));
}

TEST(LoginReactions, AnIncompleteDatabaseNamesWhatIsMissingAndOffersNoDemo)
{
    struct Case {
        const char* serverMessage;
        const char* named;
    };
    // Each row pairs a server message with the name fromDbError must pull out of it. "no such ..."
    // messages give what follows the colon. Quoted names come from between the quotes, even when a
    // second line follows. Any other message is kept whole but trimmed.
    const Case cases[] = {
        {"no such table: zeme", "zeme"},
        {"no such column: vse.key_int", "vse.key_int"},
        {"ERROR:  relation \"chemsloz\" does not exist\nLINE 1: SELECT", "chemsloz"},
        {"ERROR:  column \"cislo_int\" does not exist", "cislo_int"},
        {"  something else went missing  ", "something else went missing"},
    };
    for (const Case& c : cases) {
        const LoginProblem p = LoginProblem::fromDbError(
            db::DbError(db::ErrorKind::ObjectMissing, QString::fromUtf8(c.serverMessage)));
        EXPECT_EQ(p.kind, K::IncompleteDatabase) << c.serverMessage;
        EXPECT_EQ(p.detail, QString::fromUtf8(c.named)) << c.serverMessage;
        const LoginReaction r = app::reactionTo(p);
        // An incomplete database must never lead to the offer of demo databases.
        EXPECT_NE(r.next, LoginReaction::Next::OfferDemoDatabases);
        ASSERT_EQ(r.messages.size(), 1);
        // The single message reads text 2501, then the named object, then a full stop; "zeme"
        // gives txt(2501) + "zeme.".
        EXPECT_EQ(app::messageWording(r.messages.first(), p.detail),
                  app::txt(2501) + QString::fromUtf8(c.named) + QLatin1Char('.'));
    }
}

} // namespace
