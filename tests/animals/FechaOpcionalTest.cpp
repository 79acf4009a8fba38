// The optional date: unticked it is Null, whatever was typed in it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "animals/FechaOpcional.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

TEST(FechaOpcional, DesmarcarConUnaFechaRehusadaDaNulo) {
  prueba::GuionDialogos guion;
  QWidget w;
  auto* v = new QVBoxLayout(&w);
  auto* f = new animals::FechaOpcional("dtFecha", &w);
  v->addWidget(f);
  v->addWidget(new QLineEdit(&w));
  ASSERT_TRUE(prueba::activa(&w));
  for (const char* tecleado : {"31/04/2024", "10/03/2021", "1/3"}) {
    f->ponFecha(QDate(2020, 5, 5));
    prueba::tecleaFecha(f->editor(), QString::fromLatin1(tecleado));
    // with the mouse, as the user does: the tick box takes the focus first
    QTest::mouseClick(f->marca(), Qt::LeftButton);
    EXPECT_FALSE(f->marca()->isChecked()) << tecleado;
    EXPECT_FALSE(f->fecha().isValid()) << tecleado;
    EXPECT_TRUE(guion->llamadas.empty()) << tecleado << ": " << guion->ultimo().toStdString();
    // ticked again, it shows the last good date, the typed text gone
    QTest::mouseClick(f->marca(), Qt::LeftButton);
    EXPECT_EQ(f->fecha(), QDate(2020, 5, 5)) << tecleado;
  }
}

}  // namespace
