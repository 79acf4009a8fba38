// The date box: dates typed key by key as a Spanish office types them,
// impossible ones refused aloud, and the texts of the boxes kept whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "support/Entorno.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/TeclasPrevias.h"
#include "ui/TextoEntero.h"

namespace {

// Key by key, as a keyboard sends them (any character, not only ASCII).
void Teclas(QWidget* w, const QString& texto) {
  for (const char32_t c : texto.toUcs4()) {
    if (c < 0x80)
      QTest::keyClick(w, static_cast<char>(c));
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
  }
}

const QString kCorrija = QStringLiteral("\n\nCorríjala, o pulse Esc para volver a la fecha anterior.");
const QDate kAntes(2000, 1, 1);

// A window with the box, a text box after it and a "Grabar" that counts.
struct Caja : ::testing::Test {
  prueba::GuionDialogos guion;
  QWidget w;
  ui::CajaFecha* fecha = new ui::CajaFecha(kAntes);
  QLineEdit* siguiente = new QLineEdit;
  QPushButton* grabar = new QPushButton(QStringLiteral("Grabar"));
  int grabado = 0;
  int cambios = 0;

  void SetUp() override {
    fecha->setObjectName("dtFecha");
    auto* v = new QVBoxLayout(&w);
    v->addWidget(fecha);
    v->addWidget(siguiente);
    v->addWidget(grabar);
    QObject::connect(grabar, &QPushButton::clicked, [this] { ++grabado; });
    QObject::connect(fecha, &QDateEdit::dateChanged, [this] { ++cambios; });
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // Into the box with Tab, as a user comes to it, and the text typed.
  void teclea(const QString& texto) {
    fecha->setDate(kAntes);
    cambios = 0;
    siguiente->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(siguiente, Qt::Key_Backtab);
    ASSERT_TRUE(fecha->hasFocus());
    Teclas(fecha, texto);
  }
};

TEST_F(Caja, LasFormasDeUnaOficinaSeLeenAlSalirDeLaCaja) {
  struct Caso {
    const char* texto;
    QDate fecha;
  };
  const Caso casos[] = {
      {"10/03/2021", {2021, 3, 10}}, {"10/3/2021", {2021, 3, 10}},  {"1/3/2021", {2021, 3, 1}},
      {"10-03-2021", {2021, 3, 10}}, {"10.03.2021", {2021, 3, 10}}, {"10032021", {2021, 3, 10}},
      {"100321", {2021, 3, 10}},     {"10/03/21", {2021, 3, 10}},   {"1/3/21", {2021, 3, 1}},
      {"29022024", {2024, 2, 29}},   {"010124", {2024, 1, 1}},      {"١٠/٠٣/٢٠٢١", {2021, 3, 10}},
  };
  for (const bool conEnter : {false, true}) {
    for (const Caso& c : casos) {
      const QString texto = QString::fromUtf8(c.texto);
      teclea(texto);
      // nothing jumps while typing, and nothing is read yet
      EXPECT_EQ(fecha->text(), texto);
      EXPECT_EQ(fecha->date(), kAntes);
      EXPECT_TRUE(fecha->tecleando());
      QTest::keyClick(fecha, conEnter ? Qt::Key_Return : Qt::Key_Tab);
      EXPECT_EQ(fecha->date(), c.fecha) << c.texto;
      EXPECT_EQ(fecha->text(), c.fecha.toString("dd/MM/yyyy"));
      EXPECT_EQ(cambios, 1) << c.texto;
      EXPECT_FALSE(fecha->erronea());
      if (!conEnter) {
        EXPECT_TRUE(siguiente->hasFocus()) << c.texto;
      }
    }
  }
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
}

TEST_F(Caja, UnaFechaImposibleSeRechazaEnVozAlta) {
  struct Caso {
    const char* texto;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"29/02/2023", "La fecha 29/02/2023 no existe: febrero de 2023 tiene 28 días."},
      {"31/04/2024", "La fecha 31/04/2024 no existe: abril de 2024 tiene 30 días."},
      {"31042024", "La fecha 31/04/2024 no existe: abril de 2024 tiene 30 días."},
      {"00/00/0000", "La fecha 00/00/0000 no existe: el mes ha de estar entre 1 y 12."},
      {"32/01/2024", "La fecha 32/01/2024 no existe: el día ha de estar entre 1 y 31."},
      {"10/13/2021", "La fecha 10/13/2021 no existe: el mes ha de estar entre 1 y 12."},
      {"01/01/0000", "La fecha 01/01/0000 no existe: no hay año 0."},
      {"hola", "«hola» no es una fecha. Escríbala como día/mes/año, por ejemplo 10/03/2021."},
      {"10/03", "«10/03» no es una fecha. Escríbala como día/mes/año, por ejemplo 10/03/2021."},
  };
  enum Salida { Tab, Enter, Clic };
  for (const Salida salida : {Tab, Enter, Clic}) {
    for (const Caso& c : casos) {
      guion->llamadas.clear();
      grabado = 0;
      teclea(QString::fromUtf8(c.texto));
      if (salida == Tab) QTest::keyClick(fecha, Qt::Key_Tab);
      if (salida == Enter) QTest::keyClick(fecha, Qt::Key_Return);
      if (salida == Clic) QTest::mouseClick(grabar, Qt::LeftButton);
      QApplication::processEvents();
      ASSERT_EQ(guion->textosMostrados(), QStringList{QString::fromUtf8(c.mensaje) + kCorrija}) << c.texto;
      EXPECT_EQ(fecha->date(), kAntes) << c.texto;
      EXPECT_EQ(cambios, 0);
      EXPECT_TRUE(fecha->erronea());
      EXPECT_EQ(fecha->property("fechaErronea").toBool(), true);
      EXPECT_EQ(fecha->text(), QString::fromUtf8(c.texto));  // left as typed, to be mended
      EXPECT_TRUE(fecha->hasFocus()) << c.texto;
      EXPECT_EQ(grabado, 0) << c.texto;
      // Esc gives back the last good date.
      QTest::keyClick(fecha, Qt::Key_Escape);
      EXPECT_FALSE(fecha->erronea());
      EXPECT_FALSE(fecha->tecleando());
      EXPECT_EQ(fecha->text(), "01/01/2000");
    }
  }
}

TEST_F(Caja, UnaFechaCorregidaSeToma) {
  teclea("31/04/2024");
  QTest::mouseClick(grabar, Qt::LeftButton);
  EXPECT_EQ(grabado, 0);
  ASSERT_TRUE(fecha->hasFocus());
  QTest::keyClick(fecha, Qt::Key_Backspace);
  QTest::keyClicks(fecha, "3");  // now 31/04/2023... still no April 31st
  fecha->selectAll();
  QTest::keyClicks(fecha, "30/04/2024");
  QTest::mouseClick(grabar, Qt::LeftButton);
  EXPECT_EQ(grabado, 1);
  EXPECT_EQ(fecha->date(), QDate(2024, 4, 30));
  EXPECT_FALSE(fecha->erronea());
  EXPECT_EQ(guion->textosMostrados().size(), 1);
}

// A window's own keys on its controls: Ctrl+S saves.
struct TeclasVentana : QObject {
  std::function<void()> graba;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_S || !(k->modifiers() & Qt::ControlModifier)) return false;
    graba();
    return true;
  }
};

// A save started from the keyboard (a window's Ctrl+key) or by a button that
// takes no focus reads the typed date first.
TEST_F(Caja, OtrasFormasDeGrabarLeenLaFechaAntes) {
  QDate leida;
  QObject::connect(grabar, &QPushButton::clicked, [&] { leida = fecha->date(); });
  grabar->setFocusPolicy(Qt::NoFocus);
  teclea("10/03/2021");
  QTest::mouseClick(grabar, Qt::LeftButton);
  EXPECT_EQ(leida, QDate(2021, 3, 10));
  grabar->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
  teclea("1/3/21");
  QTest::keyClick(w.windowHandle(), Qt::Key_G, Qt::ControlModifier);
  QTest::qWait(200);  // the shortcut's animated click
  EXPECT_EQ(leida, QDate(2021, 3, 1));
  TeclasVentana teclas;
  teclas.graba = [&] {
    ++grabado;
    leida = fecha->date();
  };
  fecha->installEventFilter(&teclas);
  teclea("10/3/2021");
  QTest::keyClick(fecha, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(leida, QDate(2021, 3, 10));
  teclea("31/04/2024");
  grabado = 0;
  QTest::keyClick(fecha, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(guion->textosMostrados().size(), 1);
  QTest::keyClick(w.windowHandle(), Qt::Key_G, Qt::ControlModifier);
  QTest::qWait(200);
  EXPECT_EQ(guion->textosMostrados().size(), 2);
  QTest::mouseClick(grabar, Qt::LeftButton);
  EXPECT_EQ(grabado, 0);
  EXPECT_EQ(guion->textosMostrados().size(), 3);
}

TEST_F(Caja, ConservaCalendarioTeclasYNombre) {
  EXPECT_EQ(w.findChild<QDateEdit*>("dtFecha"), fecha);
  EXPECT_TRUE(fecha->calendarPopup());
  EXPECT_NE(fecha->calendarWidget(), nullptr);
  fecha->setDate({2021, 3, 10});
  siguiente->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(siguiente, Qt::Key_Backtab);
  QTest::keyClick(fecha, Qt::Key_Up);  // the day
  EXPECT_EQ(fecha->date(), QDate(2021, 3, 11));
  QTest::keyClick(fecha, Qt::Key_Down);
  EXPECT_EQ(fecha->date(), QDate(2021, 3, 10));
  // a typed date, then up: from the typed one
  fecha->selectAll();
  QTest::keyClicks(fecha, "1/5/2022");
  QTest::keyClick(fecha, Qt::Key_Up);
  EXPECT_EQ(fecha->date(), QDate(2022, 5, 2));
  // the calendar gives its date
  emit fecha->calendarWidget()->clicked(QDate(2023, 7, 4));
  EXPECT_EQ(fecha->date(), QDate(2023, 7, 4));
  EXPECT_TRUE(guion->llamadas.empty());
}

// A box that admits no date takes an emptied text as none, whatever row it
// shows.
TEST_F(Caja, UnaCajaQueAdmiteNingunaTomaLaCajaVacia) {
  fecha->setMinimumDate({1900, 1, 1});
  fecha->admiteVacia(true);
  teclea("");
  fecha->selectAll();
  QTest::keyClick(fecha, Qt::Key_Delete);
  QTest::keyClick(fecha, Qt::Key_Tab);
  EXPECT_TRUE(fecha->vacia());
  EXPECT_FALSE(fecha->fecha().isValid());
  EXPECT_TRUE(guion->llamadas.empty());
  teclea("1/1/1850");
  QTest::keyClick(fecha, Qt::Key_Tab);
  EXPECT_EQ(guion->ultimo(), QStringLiteral("La fecha 01/01/1850 no se admite aquí: ha de estar entre el 01/01/1900 y "
                                            "el 31/12/9999.") +
                                 kCorrija);
}

// A Null date shows as an empty box that reads as no date; its calendar
// opens on this month; a date put back reads as itself.
TEST_F(Caja, UnaFechaNulaSeMuestraVacia) {
  fecha->ponFecha({});
  EXPECT_TRUE(fecha->text().trimmed().isEmpty()) << fecha->text().toStdString();
  EXPECT_TRUE(fecha->vacia());
  EXPECT_FALSE(fecha->fecha().isValid());
  QStyleOptionSpinBox opcion;
  opcion.initFrom(fecha);
  opcion.subControls = QStyle::SC_SpinBoxDown;
  const QRect flecha =
      fecha->style()->subControlRect(QStyle::CC_SpinBox, &opcion, QStyle::SC_SpinBoxDown, fecha);
  QTest::mouseClick(fecha, Qt::LeftButton, {}, flecha.center());
  const QDate hoy = QDate::currentDate();
  ASSERT_NE(fecha->calendarWidget(), nullptr);
  EXPECT_EQ(fecha->calendarWidget()->yearShown(), hoy.year());
  EXPECT_EQ(fecha->calendarWidget()->monthShown(), hoy.month());
  QTest::keyClick(fecha->calendarWidget(), Qt::Key_Escape);
  EXPECT_FALSE(fecha->fecha().isValid());
  fecha->ponFecha({2021, 6, 5});
  EXPECT_FALSE(fecha->vacia());
  EXPECT_EQ(fecha->fecha(), QDate(2021, 6, 5));
}

// "No date" belongs to the row shown: after a row with none, a row with a
// date refuses an emptied box as any box does, and Esc gives its date back;
// the row with none may be left so. Never read from the lowest date: a
// typed 14/09/1752 is that date.
TEST_F(Caja, SinFechaEsLaDeLaFilaMostrada) {
  auto vacia = [&] {
    siguiente->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(siguiente, Qt::Key_Backtab);
    fecha->selectAll();
    QTest::keyClick(fecha, Qt::Key_Delete);
    QTest::keyClick(fecha, Qt::Key_Tab);
  };
  fecha->ponFecha({});
  fecha->ponFecha({2021, 6, 5});
  vacia();
  EXPECT_EQ(guion->textosMostrados(),
            QStringList{"Falta la fecha. Escríbala como día/mes/año, por ejemplo 10/03/2021." + kCorrija});
  EXPECT_FALSE(fecha->vacia());
  QTest::keyClick(fecha, Qt::Key_Escape);
  EXPECT_EQ(fecha->fecha(), QDate(2021, 6, 5));
  EXPECT_EQ(fecha->text(), "05/06/2021");

  guion->llamadas.clear();
  fecha->ponFecha({});
  Teclas(fecha, "10/03/2021");
  QTest::keyClick(fecha, Qt::Key_Tab);
  EXPECT_EQ(fecha->fecha(), QDate(2021, 3, 10));
  vacia();
  EXPECT_TRUE(fecha->vacia());
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();

  siguiente->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(siguiente, Qt::Key_Backtab);
  Teclas(fecha, "14/09/1752");
  QTest::keyClick(fecha, Qt::Key_Tab);
  EXPECT_FALSE(fecha->vacia());
  EXPECT_EQ(fecha->fecha(), QDate(1752, 9, 14));
  EXPECT_EQ(fecha->text(), "14/09/1752");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
}

// A step from no date, by key or by the wheel, gives today's date; the next
// step goes on from it.
TEST_F(Caja, UnPasoDesdeLaCajaVaciaDaHoy) {
  const QDate hoy = QDate::currentDate();
  const struct {
    const char* como;
    std::function<void()> paso;
  } casos[] = {
      {"arriba", [&] { QTest::keyClick(fecha, Qt::Key_Up); }},
      {"abajo", [&] { QTest::keyClick(fecha, Qt::Key_Down); }},
      {"página", [&] { QTest::keyClick(fecha, Qt::Key_PageDown); }},
      {"rueda",
       [&] {
         const QPointF p = fecha->rect().center();
         QWheelEvent rueda(p, fecha->mapToGlobal(p), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                           false);
         QApplication::sendEvent(fecha, &rueda);
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.como);
    fecha->ponFecha({});
    siguiente->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(siguiente, Qt::Key_Backtab);
    c.paso();
    EXPECT_FALSE(fecha->vacia());
    EXPECT_EQ(fecha->fecha(), hoy);
    EXPECT_EQ(fecha->text(), hoy.toString("dd/MM/yyyy"));
  }
  QTest::keyClick(fecha, Qt::Key_Up);
  EXPECT_EQ(fecha->fecha(), hoy.addDays(1));
  EXPECT_TRUE(guion->llamadas.empty());
}

// A window that opens with the focus in the box: typing replaces the date.
TEST(CajaFechaSola, AlAbrirLaVentanaLoTecleadoSustituyeLaFecha) {
  prueba::GuionDialogos guion;
  QWidget w;
  auto* fecha = new ui::CajaFecha(QDate(2026, 12, 19), &w);
  fecha->setFocus();
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_TRUE(fecha->hasFocus());
  Teclas(fecha, "10/03/2021");
  EXPECT_EQ(fecha->text(), "10/03/2021");
  QTest::keyClick(fecha, Qt::Key_Return);
  EXPECT_EQ(fecha->date(), QDate(2021, 3, 10));
  EXPECT_TRUE(guion->llamadas.empty());
}

// Texts: a maximum counts the characters the user sees, control characters
// of a paste are dropped.
// A click refused for a wrong date, whose release never came (it went to
// the message): once the date is given back, the next click acts.
TEST_F(Caja, ElClicTrasUnClicRehusadoActua) {
  teclea("31/04/2024");
  const QPointF dentro(5, 5);
  QMouseEvent pulsa(QEvent::MouseButtonPress, dentro, grabar->mapToGlobal(dentro), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(grabar, &pulsa);
  EXPECT_EQ(guion->textosMostrados().size(), 1);
  QTest::keyClick(fecha, Qt::Key_Escape);
  EXPECT_EQ(fecha->date(), kAntes);
  QTest::mouseClick(grabar, Qt::LeftButton);
  EXPECT_EQ(grabado, 1);
  EXPECT_EQ(guion->textosMostrados().size(), 1);
}

// A window that sees its keys first: its Enter, Ctrl+letter, F-key and Esc
// find the typed date read, however many windows were built and typed into
// before it; a refused date stops the key; Esc in a box being typed gives
// back its date and the window does not see it.
TEST_F(Caja, LaVentanaQueVeLasTeclasAntesLasRecibeConLaFechaLeida) {
  QList<QPair<int, QDate>> vistas;
  ui::PreviaTeclas(&w, [&](QKeyEvent* k, QWidget*) {
    const bool suya = k->key() == Qt::Key_Return || k->key() == Qt::Key_Escape || k->key() == Qt::Key_F5 ||
                      ui::LetraControl(k) == 'G';
    if (suya) vistas.append({k->key(), fecha->date()});
    return suya;
  });
  // another window, built later, with a date typed and its own key preview
  QWidget otra;
  auto* suFecha = new ui::CajaFecha(kAntes, &otra);
  ui::PreviaTeclas(&otra, [](QKeyEvent*, QWidget*) { return false; });
  otra.show();
  suFecha->setFocus();
  Teclas(suFecha, "1/1/20");
  suFecha->confirma();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  struct Caso {
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
  };
  for (const Caso& c : {Caso{Qt::Key_Return, {}}, Caso{Qt::Key_G, Qt::ControlModifier}, Caso{Qt::Key_F5, {}}}) {
    vistas.clear();
    teclea("10/03/2021");
    QTest::keyClick(fecha, c.tecla, c.mods);
    ASSERT_EQ(vistas.size(), 1) << c.tecla;
    EXPECT_EQ(vistas[0].second, QDate(2021, 3, 10)) << c.tecla;
    vistas.clear();
    const auto mensajes = guion->textosMostrados().size();
    teclea("31/04/2024");
    QTest::keyClick(fecha, c.tecla, c.mods);
    EXPECT_TRUE(vistas.isEmpty()) << c.tecla;
    EXPECT_EQ(guion->textosMostrados().size(), mensajes + 1) << c.tecla;
    EXPECT_TRUE(fecha->hasFocus());
    QTest::keyClick(fecha, Qt::Key_Escape);  // the box's: the date given back
    EXPECT_TRUE(vistas.isEmpty());
    EXPECT_EQ(fecha->date(), kAntes);
    QTest::keyClick(fecha, Qt::Key_Escape);  // now the window's
    EXPECT_EQ(vistas.size(), 1);
  }
}

TEST(TextoEntero, ElMaximoCuentaCaracteresEnterosYLosControlesSeQuitan) {
  const QString emoji = QString::fromUtf8("🐂");
  const QString acento = QString::fromUtf8("e\u0301");
  QLineEdit* c = ui::Caja("txtNombre", 30);
  std::unique_ptr<QLineEdit> borra(c);
  // 29 letters and an emoji: 30 characters, 31 UTF-16 units
  Teclas(c, QString(29, u'A') + emoji);
  EXPECT_EQ(c->text(), QString(29, u'A') + emoji);
  Teclas(c, "B" + emoji);  // full: nothing more goes in
  EXPECT_EQ(c->text(), QString(29, u'A') + emoji);
  c->clear();
  c->insert(QString(29, u'A') + acento + "XYZ");  // a paste too long keeps whole characters
  EXPECT_EQ(c->text(), QString(29, u'A') + acento);
  c->clear();
  c->insert(QString(28, u'A') + emoji + emoji);
  EXPECT_EQ(c->text(), QString(28, u'A') + emoji + emoji);
  c->clear();
  c->insert(QString(29, u'A') + "B" + emoji);
  EXPECT_EQ(c->text(), QString(29, u'A') + "B");
  c->clear();
  c->insert(QStringLiteral("TO") + QChar(0) + "RO\x01\x1f\x7f" + QChar(0x9b) + "BRAVO");
  EXPECT_EQ(c->text(), "TOROBRAVO");
  // A pasted tab or line break is one blank: the words stay apart.
  for (const char* pegado : {"Resto\tal\ncontado", "Resto\tal\r\ncontado", "Resto\tal\rcontado"}) {
    c->clear();
    QApplication::clipboard()->setText(QString::fromLatin1(pegado));
    c->paste();
    EXPECT_EQ(c->text(), "Resto al contado") << pegado;
  }
  c->clear();
  EXPECT_EQ(ui::MaximoTexto(c), 30);
  // The program sets a long text: cut the same way.
  c->setText(QString(29, u'A') + emoji + "Z");
  EXPECT_EQ(c->text(), QString(29, u'A') + emoji);
  // No maximum: only the control characters go.
  std::unique_ptr<QLineEdit> libre(ui::Caja("txtLibre"));
  libre->insert(QString(200, u'x') + QChar(0));
  EXPECT_EQ(libre->text(), QString(200, u'x'));
  // A multi-line box keeps its lines and cuts at whole characters.
  std::unique_ptr<QPlainTextEdit> varias(ui::ctl::cajaVarias("txtObservaciones", 5));
  varias->setPlainText("AB\nC" + emoji + emoji);
  EXPECT_EQ(varias->toPlainText(), "AB\nC" + emoji);
  EXPECT_EQ(ui::PrimerosCaracteres("AB" + acento + emoji, 3), "AB" + acento);
  EXPECT_EQ(ui::Caracteres(QString(3, u'A') + emoji + acento), 5);
}

}  // namespace
