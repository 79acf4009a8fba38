// The utilities menu's register-book commands (opening and clearing a farm's
// book) and its hidden clean-ups of characteristics and lidia notes.
#include <QDate>
#include <functional>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "tools/LibroRegistro.h"
#include "tools/frmUtilidades.h"

namespace {

// Every answer but Si counts as a refusal, so a caller can return on false.
bool confirma(const QString& texto) {
  return dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}

// Runs a change, telling the user when the database refused it.
bool ejecuta(const std::function<void()>& cambio) {
  // Catches db::Error alone; another exception type passes on to the caller. The false result lets
  // a command skip its success message.
  try {
    cambio();
    return true;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
}

}  // namespace

// Asks for a farm, checks that its book can be opened, asks for the date, then writes. The windows
// shown here answer through members, which are reset beforehand so that a value left by an earlier
// command is not taken for an answer.
void frmUtilidades::cmdAperturaLibro_Click() {
  if (!confirma(QStringLiteral("¿Está seguro de querer abrir el libro de Explotaciones?"))) return;
  id_explotacion = -1;
  eleccionExplotacion = false;
  cerrado = true;  // the picker says otherwise when a farm was chosen
  forms::abreModal(QStringLiteral("frmElegirExplotacion"), QStringLiteral("Apertura de Nuevo Libro de Explotaciones"));
  if (cerrado) return;
  // Checked before the date is asked for; the value found here is kept and handed to AbreLibro
  // once a date is accepted.
  const std::optional<int> hojaInicial = tools::HojaInicialParaApertura(id_explotacion);
  if (!hojaInicial) {
    core::MuestraInformacion(
        QStringLiteral("Ya existen aperturas del libro de Andalucía. Debera borrar las existentes "
                       "antes de dar de alta nuevas"));
    return;
  }
  if (!eleccionExplotacion) return;
  QWidget* w = forms::crea(QStringLiteral("frmFechaSubvencion"));
  if (!w) return forms::noDisponible(QStringLiteral("Fecha Apertura"));
  // Set between crea and muestraModal, so that the prompt has its mode before it is shown.
  w->setProperty("modo", QStringLiteral("Apertura"));
  // Only an accepted prompt writes the date: left without it, nothing is written.
  fecha = QDate();
  forms::muestraModal(w);
  if (!fecha.isValid()) return;
  if (!ejecuta([&] { tools::AbreLibro(id_explotacion, fecha, *hojaInicial); })) return;
  core::MuestraInformacion(QStringLiteral("La apertura del libro se ha realizado correctamente"));
}

// Deletes after a farm is chosen, two questions are answered Si and a word is typed. With no
// choice id_explotacion stays at -1 and the command ends there.
void frmUtilidades::cmdBorrar_Click() {
  id_explotacion = -1;
  eleccionExplotacion = false;
  forms::abreModal(QStringLiteral("frmElegirExplotacion"),
                   QStringLiteral("Borrar todos los movimientos del libro de registro"));
  if (id_explotacion <= 0) return;
  if (!confirma(QStringLiteral(
          "¿Está usted seguro de eliminar los movimientos de la explotacion elegida del libro de registro?")))
    return;
  if (!confirma(QStringLiteral("¿Está usted seguro?, se ¡¡¡PERDERÁN!!! todos los datos sin remedio"))) return;
  const std::optional<QString> r = dlg::dialogos().entrada(
      QStringLiteral("Borrar Libro de Registro"), QStringLiteral("Teclee CONTINUAR para eliminar los movimientos"), {});
  // "continuar" passes too, but spaces are not trimmed, so "CONTINUAR " stops the command, as does
  // a prompt that returns no text.
  if (!r || r->toUpper() != QLatin1String("CONTINUAR")) return;
  if (!ejecuta([&] { tools::BorraLibro(id_explotacion); })) return;
  core::MuestraInformacion(QStringLiteral("Movimientos eliminados con éxito"));
}

// Nothing is reported here on success; ejecuta shows a message if the database refuses.
void frmUtilidades::cmdEliminaCaracteristicas_Click() {
  ejecuta([] { tools::EliminaCaracteristicasDuplicadas(); });
}

void frmUtilidades::cmdComprobarCaracteristicas_Click() {
  if (ejecuta([] { tools::AlineaGanaderiaCaracteristicas(); }))
    core::MuestraInformacion(QStringLiteral("Comprobación de características realizado con éxito"));
}

void frmUtilidades::Command1_Click() {
  ejecuta([] { tools::QuitaNotasDuplicadas(); });
}
