// Start-up benchmark helper for tools/bench_startup.sh: leaves in a store file what a
// first start leaves once a user has signed in, added a name and closed the program (the
// options, the current user, the user's slot and mode), so that the next start is a real
// second start: the start picture lists and preselects that user.
//
//   seed_store <store file>
#include "shell/core/settings.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_store <store file>\n");
        return 2;
    }
    qs::SettingsStore store(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char *section, *key, *value;
    } keys[] = {
        {"user1", "Name", "Kim"},  {"user1", "Level", "0"},  {"user1", "Speed", ""},
        {"user1", "Accur", ""},    {"user1", "SelPan", "0"}, {"CurrentUser", "Name", "Kim"},
        {"Config", "Sound", "ON"}, {"Config", "Recur", "1"},
    };
    const bool stored = store.transaction([&] {
        for (const auto& k : keys)
            if (!store.write(QString::fromLatin1(k.section), QString::fromLatin1(k.key),
                             QString::fromUtf8(k.value)))
                return false;
        return true;
    });
    return stored ? 0 : 1;
}
