#include "register/VisoresRegionales.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Controles.h"
#include "platform/Formularios.h"
#include "register/ApuntesRegistro.h"
#include "register/HojasRegionales.h"
#include "ui/Apariencia.h"

using namespace registro;
namespace ctl = herds::ctl;

namespace {

informe::Documento madridAnterior(const VisorLibroRegional& v) {
  db::Snapshot s = DameApuntesDeclarados(v.idExplotacion, Seleccion::Todos, v.orden);
  return DibujaHojas(FormularioMadridAnterior(), s,
                     {SacaNumExplotacion(v.idExplotacion), UltimaHojaConfigurada(v.idExplotacion, "HojaInicial"), {}});
}

informe::Documento balanceMadrid(const VisorLibroRegional& v) {
  db::Snapshot s = DameLineasBalance(v.orden);
  return DibujaHojas(FormularioBalanceMadrid(), s,
                     {SacaNumExplotacion(v.idExplotacion), UltimaHojaConfigurada(v.idExplotacion, "HojaInicial"), {}});
}

informe::Documento andaluciaNuevo(const VisorLibroRegional& v) {
  db::Snapshot s = DameApuntesDeclarados(
      v.idExplotacion, v.Reproductores ? Seleccion::Reproductores : Seleccion::NoReproductores, v.orden);
  const QString campo = v.Reproductores ? QStringLiteral("HojaInicialReproductores")
                                        : QStringLiteral("HojaInicialNoReproductores");
  return DibujaHojas(FormularioActualizacionAndalucia(v.Reproductores, v.mostrar), s,
                     {SacaNumExplotacion(v.idExplotacion), UltimaHojaConfigurada(v.idExplotacion, campo), {}});
}

informe::Documento informeRegistro(const VisorLibroRegional& v) {
  const qint32 finca = v.Explotacion.toInt();
  db::Snapshot s = DameHojasRegistro(finca, v.numpag, v.Todas);
  return DibujaHojas(FormularioMadridAnterior(), s,
                     {SacaNumExplotacion(finca), 0, [](const db::Snapshot& f) { return f.campo(QStringLiteral("Hoja")); }});
}

}  // namespace

const QVector<VisorLibroRegional::Libro>& VisorLibroRegional::libros() {
  static const QVector<Libro> l = {
      {"frmMadridAnterior", madridAnterior},
      {"frmBalanceMadrid", balanceMadrid},
      {"frmAndaluciaNuevo", andaluciaNuevo},
      {"frmInformeRegistro", informeRegistro, false, false, false},
  };
  return l;
}

VisorLibroRegional* VisorLibroRegional::crea(const QString& nombre) {
  for (const Libro& l : libros())
    if (nombre == QLatin1String(l.nombre)) return new VisorLibroRegional(l);
  return nullptr;
}

VisorLibroRegional::VisorLibroRegional(const Libro& libro, QWidget* padre) : VisorInforme(padre), libro_(libro) {
  setObjectName(QString::fromLatin1(libro.nombre));
  setWindowTitle(g::tituloAplicacion);
  if (libro.botonPdf) anadeBotonPdf();
  if (libro.botonHoja) anadeBotonImprimeHoja();
  if (libro.maximizada) setWindowState(windowState() | Qt::WindowMaximized);
}

void VisorLibroRegional::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      muestra(libro_.construye(*this));
    } catch (const db::Error& err) {
      core::MuestraError(err.mensaje());
    }
    QApplication::restoreOverrideCursor();
    setWindowTitle(g::tituloAplicacion);
    zoom(100);
  }
  VisorInforme::showEvent(e);
}

frmDocumLibroAndalucia::frmDocumLibroAndalucia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDocumLibroAndalucia"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  struct Hoja {
    const char* boton;
    const char* texto;
    const char* ventana;
  };
  static const Hoja kHojas[] = {
      {"cmdActualizacionNoReproductores", "Hoja de Actualización de Animales no Reproductores",
       "frmInformeActualizacionNoReproductores"},
      {"cmdActualizacionReproductores", "Hoja de Actualización de Animales Reproductores y Recría de Novillas",
       "frmInformeActualizacionReproductores"},
      {"cmdCalificacionSanitaria", "Hoja de Calificación Sanitaria", "frmCalificacionSanitaria"},
      {"cmdControlInspecciones", "Hoja de Control E Inspecciones", "frmInformeControlInspecciones"},
      {"cmdEntregaCrotales", "Hoja de Entrega de Crotales", "frmInformeEntregaCrotales"},
      {"cmdRecrotalacion", "Hoja de Incidencias en Identificación - Recrotalación", "frmInformeRecrotalacion"},
      {"cmdRegistroVacunaciones", "Hoja de Registro de Vacunaciones", "frmInformeRegistroVacunaciones"},
      {"cmdBalanceNoReproductores", "Hoja de Balance del Censo de Animales no Reproductores",
       "frmInformeBalanceNoReproductores"},
      {"cmdBalanceReproductores", "Hoja de Balance del Censo de Animales Reproductores",
       "frmInformeBalanceReproductores"},
      {"cmdCensoMarzo", "Hoja de Censo antes del 1 de Marzo y Gestión de Estiercol", "frmInformeCensoMarzo"},
      {"cmdCodigoExplotacion", "Hoja de Código de Explotación", "frmInformeCodigoExplotacion"},
  };
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(10);
  QList<QPushButton*> botones;
  for (int i = 0; i < int(std::size(kHojas)); ++i) {
    const Hoja& h = kHojas[i];
    auto* b = ctl::boton(h.boton, QString());
    b->setFixedSize(26, 22);
    const QString texto = QString::fromUtf8(h.texto);
    auto* l = new QLabel(texto);
    l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(h.boton).mid(3));
    rejilla->addWidget(b, i, 0);
    rejilla->addWidget(l, i, 1);
    const QString ventana = QString::fromLatin1(h.ventana);
    // Each click loads the sheet afresh, so each click prints it.
    connect(b, &QPushButton::clicked, this, [ventana, texto] { forms::abreModal(ventana, texto); });
    botones << b;
  }
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(ctl::cabecera(QStringLiteral("Documentos del libro de registro de Andalucía"), cmdExit));
  raiz->addLayout(rejilla);
  raiz->addStretch(1);
  setTabOrder(botones[0], botones[1]);
  setTabOrder(botones[1], cmdExit);
  setTabOrder(cmdExit, botones[2]);
  for (int i = 2; i + 1 < botones.size(); ++i) setTabOrder(botones[i], botones[i + 1]);
  ui::SecuenciaCarga(this);
}
