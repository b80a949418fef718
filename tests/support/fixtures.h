#pragma once
// Fixtures: a temporary program folder (AppPath), a temporary settings store, and all
// seams replaced by fakes. QStrokeMain's variables are reset before and after.
#include "shell/core/settings.h"
#include "tests/support/fakes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace qs::test {

class ServicesFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Path of a file in the temporary program folder.
    QString appFile(const QString& name) const;
    // Writes raw bytes to a file in the program folder.
    void writeAppFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readAppFile(const QString& name) const;
    // From now on the store refuses every write of key (any section), as a full disk or
    // a failing file would; a transaction holding such a write rolls back.
    void refuseStoreWrites(const QString& key) const;

    QTemporaryDir appDir;   // AppPath points here
    QTemporaryDir storeDir; // the settings store lives here
    std::unique_ptr<SettingsStore> store;
    FakeClock clock;
    FakeRandom random;
    FakeDialogs dialogs;
    FakeSound sound;
    FakePause pause;
    FakeFrame frame;

  private:
    Services saved_;
};

} // namespace qs::test
