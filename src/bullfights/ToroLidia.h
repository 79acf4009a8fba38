#pragma once
// Bulls of a bullfight: saving one from the bull forms (register entry, the
// animal's exit, its farm, the bull row and its destino, all together), the
// register data proposed for a new bull, and reading a stored bull.

#include <QDate>
#include <QString>
#include <QVariant>

#include "core/Comprobaciones.h"
#include "platform/Db.h"

namespace bullfights {

// What a bull form holds when "Aceptar" is pressed.
struct DatosToro {
  bool alta = true;           // add form; false: edit form
  bool desdeSelLidia = false;  // edit form opened with sLlamada "frmSelLidia"
  // The bull window of the older bullfight list: the farm is the animal's
  // own, empty boxes are stored as Null, the torero as held, the reserve flag
  // is left alone, and a change keeps the animal's destino unless one is held.
  bool ventanaLista = false;
  qint64 idToroLidia = -1;  // ventanaLista, change: the row changed
  // ventanaLista: the short codes the row held, kept while no trophy of the
  // catalogue stands for them.
  QString trofeoToroGuardado, trofeoMatadorGuardado;
  qint64 ficha = -1;
  qint64 idLidia = -1;  // the bullfight of the form
  QString codTorero, codTrofeoToro, codTrofeoTorero;  // keys as text; "-1" = none
  QString euros, pesoVivo, pesoCanal, orden;           // as typed
  QString pesetas;                                     // ventanaLista: its pesetas box
  core::Precio precioGuardado;                         // change: the price as read
  bool indultado = false, sobrero = false;
  QString obserAnimal, observTorero, cVideo;
  QString numExplotacion;  // the animal's farm (not read by ventanaLista)
  qint32 idDestino = -1;   // the destino held; -1 = none
  // Register data (add form).
  QString explotDestino, documSanitario, matadero;
  bool declarado = false;
  QString nombreExplotacion, municipioExplotacion, idProvincia;
};

enum class ResultadoToro {
  Guardado,   // written; the form closes
  Rechazado,  // nothing stored (no animal, bullfight without date, already
              // fought, the row edited gone): the user was told why and the
              // form stays open
  Detenido,   // the user stopped it or a box is wrong: the form stays open
};

// Checks the form's data, asks the register questions (add form) and writes
// everything in one transaction. Nothing is written unless it gives Guardado.
ResultadoToro GuardaToro(const DatosToro& d);

// The guide number and destination of the register entry already written for
// another bull of that bullfight; false when there is none.
bool DatosRegistroLidia(qint64 idLidia, QString& numeroGuia, QString& codigoDestino);

// A stored number as a box shows it: decimal comma, no thousands points;
// empty for Null.
QString NumeroEnCaja(const QVariant& v);
// A number box read with comma or point: 0 when empty; false when not a number.
bool LeeNumeroToro(const QString& texto, double& valor);

// The stored bull of an animal in one bullfight, as the edit form shows it.
struct ToroGuardado {
  bool hayAnimal = false;  // the animal exists
  bool existe = false;     // and has its bull row in that bullfight
  QString numero, guarismo, sexo, sigla, nombre, numExplotacion;
  QString trofeoToro, trofeoMatador, torero;  // descriptions and name
  QString codTorero, codTrofeoToro, codTrofeoTorero;
  QString euros, pesoVivo, pesoCanal, orden, obserAnimal, observTorero, cVideo;
  core::Precio precio;
  bool indultado = false, sobrero = false;
  qint64 idDestino = -1;
};
ToroGuardado LeeToro(qint64 ficha, qint64 idLidia);

// Animals that can still be bulls of a bullfight: of that sex, with no bull
// row but as a reserve. Columns: every T_FICHAS column, CG, Guarismo,
// NumeroTres, NumeroM, NombreMadre.
enum class ListaToros {
  Formulario,   // the bull form's typed number: alive, of the herd, no number counting as 0
  Vivos,        // alive, of the herd
  Muertos,      // of the herd, alive or dead
  Genealogicos  // of no herd, alive or dead
};
enum class OrdenToros { Ninguno, Guarismo, Nombre, Numero };
// porNumero: only the animals of that number (read as a number; the lists
// never match an animal without number). Genealogicos ignores it.
QString ConsultaCandidatos(ListaToros lista, bool porNumero, const QString& numero, const QString& sexo,
                           qint32 idGanaderia, OrdenToros orden, db::Params& p);

// The same columns for one animal.
QString ConsultaCandidato(qint64 ficha, db::Params& p);

// The last keys of the lidia scores and grades, taken when a form opens.
struct MarcaNotas {
  qint64 nota = 0, calificacion = 0;
};
MarcaNotas MarcaNotasLidia();
// The lidia scores and grades an animal had when the form took it.
struct NotasPrevias {
  db::Snapshot notas, calificaciones;
};
NotasPrevias LeeNotasLidia(qint64 ficha);
// Cancelling the add form: deletes the animal's lidia scores and grades
// written after the mark, puts back those it had before, and rebuilds its
// score summary. One transaction.
void RestauraNotasLidia(qint64 ficha, const MarcaNotas& marca, const NotasPrevias& antes);

// The scoring panel of the bull forms. Items in the order's value (an empty
// order counting as 0), with the animal's marks of CargaPuntuacionesLidia;
// the values of one item, highest first.
db::Snapshot ItemsPuntuacionLidia();
db::Snapshot ValoresPuntuacionLidia(qint64 item);
// Stores the animal's score in that item (its one row there is rewritten,
// the code trimmed; a new row takes the code as listed) and rebuilds its
// summary. One transaction.
void GuardaNotaLidia(qint64 ficha, qint64 item, qint64 valor, const QString& codigo);
// Deletes the animal's scores of that value and rebuilds its summary.
void BorraNotaLidia(qint64 ficha, qint64 valor);

// The date of a bullfight (invalid when there is none).
QDate FechaDeLidia(qint64 idLidia);

}  // namespace bullfights
