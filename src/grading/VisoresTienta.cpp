/*
 * Fills a report viewer with one of several tienta documents, chosen by a number fixed in each
 * subclass: 0 is the listing, 2 the sheet of one animal, and 1 and 3 go to HojaTienta. Callers set
 * properties first, and showing the window then reads them and queues the build.
 */
#include "grading/VisoresTienta.h"

#include <QShowEvent>

#include "core/Globales.h"
#include "grading/HojasTienta.h"

VisorHojaTienta::VisorHojaTienta(const char* nombre, int tipoHoja, QWidget* padre)
    : VisorInforme(padre), tipoHoja_(tipoHoja) {
  setObjectName(QString::fromLatin1(nombre));
  if (tipoHoja != 2) anadeBotonPdf();
}

// The flag makes later calls do nothing, so properties changed after the first call have no
// effect.
void VisorHojaTienta::carga() {
  if (cargado_) return;
  cargado_ = true;
  // What the caller set is read here; the document is laid on the viewer's worker.
  const int tipo = tipoHoja_;
  grading::CabeceraHojaTienta c;
  QString codgen = property("codgen").toString();
  if (tipo == 2) {
    c.idFicha = property("idFicha").toInt();
    c.Nombre = property("Nombre").toString();
    c.codgen = codgen;
    c.NumeroIden = property("NumeroIden").toString();
    c.FechaNacimiento = property("FechaNacimiento").toString();
    const char* sufijos[6] = {"P", "M", "AP", "AaP", "AM", "AaM"};
    for (int i = 0; i < 6; ++i) {
      // With i = 3 this reads NombreAaP, CodGenAaP and PuntuaAaP.
      c.nombres[i] = property(QByteArray("Nombre") + sufijos[i]).toString();
      c.codigos[i] = property(QByteArray("CodGen") + sufijos[i]).toString();
      c.puntuaciones[i] = property(QByteArray("Puntua") + sufijos[i]).toString();
    }
  }
  setWindowTitle(g::tituloAplicacion);
  // Captures copies and not the window, because widget properties must not be read from the worker
  // thread.
  cargaAlMostrar([tipo, c, codgen] {
    try {
      if (tipo == 0) return grading::ListadoTientas();
      if (tipo == 2) return grading::HojaTientaAnimal(c);
      return grading::HojaTienta(tipo, codgen);
    } catch (const db::Error& e) {
      throw db::Error(
          QStringLiteral("No se ha podido completar la operación en la base de datos:\n%1").arg(e.mensaje()));
    }
  });
}

void VisorHojaTienta::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

// The class suffix is not the type: this one is 2 and frmFichaTienta2 is 1.
frmFichaTienta::frmFichaTienta(QWidget* padre) : VisorHojaTienta("frmFichaTienta", 2, padre) {}
frmFichaTienta2::frmFichaTienta2(QWidget* padre) : VisorHojaTienta("frmFichaTienta2", 1, padre) {}
frmFichaTienta3::frmFichaTienta3(QWidget* padre) : VisorHojaTienta("frmFichaTienta3", 3, padre) {}
frmListadoTientasPelcano::frmListadoTientasPelcano(QWidget* padre)
    : VisorHojaTienta("frmListadoTientasPelcano", 0, padre) {}
