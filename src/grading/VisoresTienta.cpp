#include "grading/VisoresTienta.h"

#include <QShowEvent>

#include "core/Globales.h"
#include "grading/HojasTienta.h"
#include "lookup/Ventana.h"

VisorHojaTienta::VisorHojaTienta(const char* nombre, int tipoHoja, QWidget* padre)
    : VisorInforme(padre), tipoHoja_(tipoHoja) {
  setObjectName(QString::fromLatin1(nombre));
  if (tipoHoja != 2) anadeBotonPdf();
}

void VisorHojaTienta::carga() {
  if (cargado_) return;
  cargado_ = true;
  informe::Documento d;
  lookup::Intenta([&] {
    if (tipoHoja_ == 0) {
      d = grading::ListadoTientas();
    } else if (tipoHoja_ == 2) {
      grading::CabeceraHojaTienta c;
      c.idFicha = property("idFicha").toInt();
      c.Nombre = property("Nombre").toString();
      c.codgen = property("codgen").toString();
      c.NumeroIden = property("NumeroIden").toString();
      c.FechaNacimiento = property("FechaNacimiento").toString();
      const char* sufijos[6] = {"P", "M", "AP", "AaP", "AM", "AaM"};
      for (int i = 0; i < 6; ++i) {
        c.nombres[i] = property(QByteArray("Nombre") + sufijos[i]).toString();
        c.codigos[i] = property(QByteArray("CodGen") + sufijos[i]).toString();
        c.puntuaciones[i] = property(QByteArray("Puntua") + sufijos[i]).toString();
      }
      d = grading::HojaTientaAnimal(c);
    } else {
      d = grading::HojaTienta(tipoHoja_, property("codgen").toString());
    }
  });
  muestra(std::move(d));
  setWindowTitle(g::tituloAplicacion);
}

void VisorHojaTienta::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

frmFichaTienta::frmFichaTienta(QWidget* padre) : VisorHojaTienta("frmFichaTienta", 2, padre) {}
frmFichaTienta2::frmFichaTienta2(QWidget* padre) : VisorHojaTienta("frmFichaTienta2", 1, padre) {}
frmFichaTienta3::frmFichaTienta3(QWidget* padre) : VisorHojaTienta("frmFichaTienta3", 3, padre) {}
frmListadoTientasPelcano::frmListadoTientasPelcano(QWidget* padre)
    : VisorHojaTienta("frmListadoTientasPelcano", 0, padre) {}
