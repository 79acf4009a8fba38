/*
 * Builds the pedigree tree report inside the constructor, so the animals in fichasArbol and the
 * options window must be ready before this viewer is created. The run takes its options from the
 * open frmimprimirarbol, works out the root animal's consanguinity if asked, generates the
 * document, mails it if asked and at last shows it.
 */
#include "genealogy/frmInformeArbol.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include "core/Consanguinidad.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/Arbol.h"
#include "genealogy/InformeArbol.h"
#include "genealogy/frmEnviarEmail.h"
#include "genealogy/frmimprimirarbol.h"
#include "platform/Formularios.h"
#include "ui/TrabajoConProgreso.h"

frmInformeArbol::frmInformeArbol(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeArbol"));
  setAttribute(Qt::WA_DeleteOnClose);
  GeneraInformeArbol();
  setWindowTitle(g::tituloAplicacion);
}

void frmInformeArbol::GeneraInformeArbol() {
  auto* opciones = forms::busca<frmimprimirarbol>(QStringLiteral("frmimprimirarbol"));
  // Five generations when the options window is not open.
  const int generaciones = opciones ? opciones->generaciones() : 5;
  if (opciones) opciones->setCursor(Qt::WaitCursor);
  // Stays unset when consanguinity was not asked for; when asked for without a result it holds an
  // empty text.
  std::optional<QString> consanguinidad;
  const qint32 raizId = genealogy::fichasArbol.value(0).toInt();
  if (opciones && opciones->OptSi->isChecked()) {
    QString texto;
    genealogy::Resultado r;
    const QString ruta = g::rutaBaseDatos;
    genealogy::EjecutaConProgreso(this, QStringLiteral("Calculando Consanguinidad . . ."),
                                  [&](genealogy::Progreso& p) {
                                    // The job opens the database from a copied path instead of
                                    // using core::bd().
                                    const auto pedigri = genealogy::Pedigri::carga(db::Database::en(ruta));
                                    genealogy::Calculador c(pedigri);
                                    r = c.animal(raizId, &p);
                                    if (r.calculado()) texto = r.texto();
                                  });
    if (r.estado == genealogy::Resultado::Estado::Incoherente)
      core::MuestraAviso(genealogy::TextoIncoherencia(core::bd(), r));
    consanguinidad = texto;
  }
  genealogy::InformeArbol inf;
  try {
    inf = genealogy::GeneraInformeArbol(core::bd(), genealogy::fichasArbol, generaciones, consanguinidad);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido preparar el árbol genealógico: ") + e.mensaje());
    // This early return must restore the cursor itself.
    if (opciones) opciones->unsetCursor();
    return;
  }
  raiz = inf.raiz;
  if (opciones && opciones->chkEnviar->isChecked()) {
    // QPointer turns null if the mail window is destroyed during sending, hence the second test.
    // Sending comes before inf.documento is moved into the viewer, which gives the document away.
    if (QPointer<frmEnviarEmail> correo = forms::busca<frmEnviarEmail>(QStringLiteral("frmEnviarEmail"))) {
      genealogy::EnviaArbolPorCorreo(inf.documento, correo->txtCorreo->text(), correo->txtAsunto->text(),
                                     correo->txtCuerpo->text(), this);
      if (correo) correo->close();
    }
  }
  muestra(std::move(inf.documento));
  zoom(65);
  if (opciones) opciones->unsetCursor();
}
