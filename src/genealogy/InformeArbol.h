#pragma once
// The printed pedigree tree: the root's panel and two to five generations
// of ancestors, one column of boxes per generation, laid out in twips, and
// its sending by e-mail as a PDF.

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/Correo.h"
#include "platform/Db.h"
#include "platform/Informe.h"

class QWidget;

namespace genealogy {

// Anchor (left, top) of box k (1 the root) at g generations, in twips.
QPoint AnclaCuadro(int generaciones, int k);
// Whether the report is laid out on a landscape page (2 to 4 generations).
bool ArbolApaisado(int generaciones);

// The box size in the options of the box filler.
constexpr int kAumentarHeight = 270;
constexpr int kAumentarWidth = 300;

// Adds the score, device picture, brand picture, name and CG of the animal
// at position p to the page, at the offsets of its generation count. The
// root (p = 1) gets nothing; a picture is added only when its file exists in
// DivHie.
void AnadeCuadroArbol(db::Database& bd, informe::Pagina& pagina, int generaciones, int top, int left, int posicion,
                      const QString& archivoHierro, const QString& archivoDivisa, qint32 idFicha,
                      const QString& nombre);

struct InformeArbol {
  informe::Documento documento;
  // The values of the root panel by field: fnacimiento, sexo, nombrecriador,
  // Cod, codigoejemplar1, Puntuac, NumIdent, consanguinidad (absent: no value).
  QMap<QString, QString> raiz;
};

// Builds the printed tree of 2 to 5 generations from the 513 positions.
// consanguinidad: nullopt when not asked for; the coefficient text
// otherwise ("" when the computation was cancelled).
InformeArbol GeneraInformeArbol(db::Database& bd, const QStringList& fichasArbol, int generaciones,
                                const std::optional<QString>& consanguinidad);

// E-mail of the printed tree.
inline const QString kRemitenteArbol = QStringLiteral("Ferrumba, Gestión de Ganaderias Ferrumbas");
inline const QString kEnviadoArbol =
    QStringLiteral("El mensaje ha sido enviado con éxito. Gracias por usar este servicio de Ferrumba");
inline const QString kNoEnviadoArbol = QStringLiteral(
    "El mensaje no ha podido enviarse de forma automatica, revise su conexión a internet y la dirección de correo "
    "de la persona a la que quiere encviar el árbol. Gracias.");

// What is wrong with a recipient or a subject ("" when nothing).
QString CompruebaDestinatario(const QString& direccion);
QString CompruebaAsunto(const QString& asunto);

// The file the next sending exports to, under the program folder.
QString ArchivoArbolPDF();
// Exports the document to a fresh ArchivoArbolPDF and, only when that
// worked, sends it through the configured server; tells the user the
// outcome. Gives true when the message was sent.
bool EnviaArbolPorCorreo(const informe::Documento& d, const QString& destinatario, const QString& asunto,
                         const QString& cuerpo, QWidget* padre = nullptr);
// Tests: the server to send through (nullptr: the program's configuration).
void fijaServidorArbol(std::function<correo::Servidor()> servidor);

}  // namespace genealogy
