#include "ui/TrabajoConProgreso.h"

#include "core/Globales.h"
#include "ui/Progreso.h"

namespace genealogy {

namespace {

// The progress dialog as the computations see it.
struct ProgresoAvance : Progreso {
  explicit ProgresoAvance(ui::Avance& a) : avance_(a) {}
  void avance(int hecho, int total) override {
    if (total != total_) avance_.total(total_ = total);
    avance_.hecho(hecho);
  }
  bool cancelado() const override { return avance_.cancelado(); }
  ui::Avance& avance_;
  int total_ = -1;
};

}  // namespace

bool EjecutaConProgreso(QWidget* padre, const QString& texto, const std::function<void(Progreso&)>& trabajo) {
  return ui::ejecutaConProgreso(
      g::tituloAplicacion, texto,
      [&](ui::Avance& a) {
        ProgresoAvance p(a);
        trabajo(p);
        // A run that saw the cancel gave up without writing.
        if (a.cancelado()) a.sigue();
      },
      padre);
}

}  // namespace genealogy
