#pragma once
// What the user is told about the settings store: one home for every such text. The main
// window shows them through the dialogs seam, each kind at most once per run.
#include "shell/core/settings.h"

#include <QString>
#include <QStringList>

namespace qs {

// About the state found when the store was opened (a file moved aside, a store that can
// only be read or not be opened at all); empty for a usable store.
QString storeOpeningMessage(const StoreHealth& health);

// About writes that did not land: which file, why, and what was not stored; empty when
// every write landed.
QString storeWriteMessage(const StoreHealth& health);

// What the "section/key" names of unstored writes are to the user ("the options", "today's
// results", ...), each once, in the order first met.
QStringList describeStoredKeys(const QStringList& notStored);

// Whether failed writes are news after the opening message: not when that message
// already said that nothing can be kept.
bool writesWereExpectedToFail(const StoreHealth& health);

} // namespace qs
