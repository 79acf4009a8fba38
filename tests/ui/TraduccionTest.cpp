// Qt's standard dialogs speak Spanish whatever the system's language.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ui/Traduccion.h"

namespace {

TEST(Traduccion, DialogosEstandarEnEspanol) {
  ASSERT_TRUE(ui::InstalaTraduccion());
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
  EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "File &name:").startsWith("&Nombre de fichero"));
}

}  // namespace
