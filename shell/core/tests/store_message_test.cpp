// What the user is told for each state of the settings store.
#include "shell/core/store_message.h"

#include <gtest/gtest.h>

using namespace qs;

namespace {

// Wraps each literal with fromUtf8, so the table's fragments and the store's messages are compared
// as the same Unicode text.
QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Checks one case per store state. A usable store gets no opening message. Every other state's
// message must contain each fragment listed in its says. No state gets a write message, because
// notStored is empty. Only ReadOnly and Unavailable count as states in which writes were expected
// to fail.
TEST(StoreMessage, EachStateNamesTheFileAndWhatIsWrong) {
    const QString path = S("/home/kim/.config/QStroke/QStroke.sqlite3");
    struct Case {
        const char* what;
        StoreState state;
        const char* reason;
        const char* kept;
        std::vector<const char*> says; // every one of these is in the opening message
    };
    const Case cases[] = {
        {"usable", StoreState::Usable, "", "", {}},
        {"read-only",
         StoreState::ReadOnly,
         "the file cannot be written",
         "",
         {"cannot be kept", "\"/home/kim/.config/QStroke/QStroke.sqlite3\"",
          "the file cannot be written", "works as usual"}},
        {"unavailable",
         StoreState::Unavailable,
         "its folder /home/kim/.config/QStroke cannot be made (Permission denied)",
         "",
         {"cannot be kept", "\"/home/kim/.config/QStroke/QStroke.sqlite3\"", "Permission denied",
          "works as usual"}},
        {"moved aside",
         StoreState::MovedAside,
         "",
         "QStroke.sqlite3.corrupt-20261213-091500",
         {"\"/home/kim/.config/QStroke/QStroke.sqlite3\"",
          "kept as \"QStroke.sqlite3.corrupt-20261213-091500\"", "fresh one"}},
    };
    // SCOPED_TRACE puts the case's label on any failure, so a broken state can be found without
    // counting table rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreHealth h;
        h.state = c.state;
        h.path = path;
        h.reason = S(c.reason);
        h.keptName = S(c.kept);
        const QString text = storeOpeningMessage(h);
        // The message is empty exactly when the case lists no fragments, so the usable case checks
        // that nothing at all is shown.
        EXPECT_EQ(text.isEmpty(), c.says.empty()) << text.toStdString();
        for (const char* part : c.says)
            EXPECT_TRUE(text.contains(S(part))) << part << " in " << text.toStdString();
        EXPECT_TRUE(storeWriteMessage(h).isEmpty()); // nothing failed to land
        EXPECT_EQ(writesWereExpectedToFail(h),
                  c.state == StoreState::ReadOnly || c.state == StoreState::Unavailable);
    }
}

// The test expects describeStoredKeys to give one phrase per group of keys, in the order each
// group first appears, with repeats merged. Here ten keys give seven phrases: the three user1
// result keys all become "today's results", and both user2 keys become "the list of users".
TEST(StoreMessage, FailedWritesSayWhyAndWhatWasNotStored) {
    StoreHealth h;
    h.path = S("/tmp/QStroke.sqlite3");
    h.notStored = {S("user1/Speed0"), S("user1/Accur0"),     S("user1/SDate"), S("Config/Sound"),
                   S("user1/SelPan"), S("CurrentUser/Name"), S("user2/Name"),  S("user2/Speed"),
                   S("Score3/Level"), S("Other/Key")};
    h.writeFailure = S("the file is locked by another program");
    h.locked = true;
    EXPECT_EQ(describeStoredKeys(h.notStored),
              (QStringList{S("today's results"), S("the options"),
                           S("the mode and level last used"), S("who signed in last"),
                           S("the list of users"), S("the score board"), S("other settings")}));
    // The expected prefix is the quoted path, then the failure reason in parentheses, then the
    // phrases. The check covers only the first two phrases and their order.
    const QString text = storeWriteMessage(h);
    EXPECT_TRUE(text.startsWith(S("Not stored in the settings file \"/tmp/QStroke.sqlite3\" "
                                  "(the file is locked by another program): today's results, "
                                  "the options,")))
        << text.toStdString();
}

} // namespace
