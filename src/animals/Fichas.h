#pragma once
// The animal card's data: its list with every filter and order, the shown
// animal's detail, searches in the own herds, the filter lists and the small
// writes of its commands. Every value travels bound; table names come from
// fixed lists.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

#include "platform/Db.h"

namespace animals {

struct Consulta {
  QString sql;
  db::Params params;
};

// The eight orders of the list, in the order cmbOrdenar offers them.
enum class Orden { Destino, Nombre, FechaNacimiento, CodGenealogico, SexoNumero, Crotal, Guarismo, FechaNacNumero };
QStringList TextosOrden();
// The order of an item of cmbOrdenar; nullopt for any other text.
std::optional<Orden> OrdenDeTexto(const QString& texto);
QString TextoOrden(Orden o);
// " ORDER BY ..." of the order.
QString ClausulaOrden(Orden o);

enum class Estado { Altas, Bajas, Todos };
enum class Sexo { Ninguno, Ambos, Hembras, Machos };
enum class Parentesco { NoAplica, Hermanos, Hijos, Nietos };
enum class Eleccion { Cualquiera, Ninguna, Una };  // a filter list: no condition, "Ninguna", a row

// Everything the filter panel of the card holds.
struct FiltroFichas {
  Estado estado = Estado::Todos;
  Sexo sexo = Sexo::Ninguno;
  std::optional<QString> sigla;  // nullopt: every sigla
  Eleccion destino = Eleccion::Cualquiera;  // Ninguna: "Sin Destino"
  qint32 idDestino = 0;
  std::optional<int> gmoIni, gmoFin;  // range of four-digit cattle years, both included
  // characteristic: apartado, then its subapartado and type ("Todos" = Cualquiera)
  Eleccion apartado = Eleccion::Cualquiera;
  qint32 idApartado = 0;
  Eleccion subapartado = Eleccion::Cualquiera;
  qint32 idSubapartado = 0;
  Eleccion tipoCaracteristica = Eleccion::Cualquiera;
  qint32 idTipoCaracteristica = 0;
  // score of kind tipoPuntuacion ("Lidia" or "Tienta"): Ninguna = the animals
  // without any score of the kind; Una = a score of the apartado compared
  // with the value by the operator
  QString tipoPuntuacion = QStringLiteral("Lidia");
  Eleccion puntuacion = Eleccion::Cualquiera;
  qint32 idApartadoPuntuacion = 0;
  QString operador;
  QString valor;
  // grade of kind tipoCalificacion: Ninguna = no grade of the kind; Una = of
  // the category, narrowed by subcategory and grade type when given
  QString tipoCalificacion = QStringLiteral("Lidia");
  Eleccion calificacion = Eleccion::Cualquiera;
  qint32 idCategoria = 0;
  std::optional<qint32> idSubcategoria, idTipoCalificacion;
  // family of idPadreSel; soloGanaderia keeps it inside the herd
  Parentesco parentesco = Parentesco::NoAplica;
  qint32 idPadreSel = -1;
  bool soloGanaderia = true;
  bool todas = false;  // every herd's animals
  Orden orden = Orden::SexoNumero;
};

// The operators a score filter may use.
QStringList OperadoresPuntuacion();

// The card's list: the herd's animals (36 columns, read by the names the
// card and other windows use: "t_fichas.a_fichas", "T_FICHASP.A_Fichas",
// cg, numA, numb...), filtered and ordered.
Consulta ConsultaFichas(const FiltroFichas& f, qint32 idGanaderia);
// The keys of the animals of the herd that the list shows.
Consulta ConsultaIdsFichas(const FiltroFichas& f, qint32 idGanaderia);
// The export of the list: 32 named columns, within the herd, in the list's
// order.
Consulta ConsultaExportacion(const FiltroFichas& f, qint32 idGanaderia);
// The herd's animals of every state in genealogical-code order.
Consulta ConsultaFichasTodas(qint32 idGanaderia);
// The keys alone of a list from ConsultaFichas or ConsultaFichasTodas, same
// filter and order: what the list shows is fetched by ConsultaFilasFichas.
Consulta ConsultaClavesLista(const Consulta& lista);
// The list's columns for the given animals, in no set order.
Consulta ConsultaFilasFichas(const QVector<qint64>& ids);
// The row of `rs` (from ConsultaFichas) holding the animal; -1 when none.
int FilaDeFicha(const db::Snapshot& rs, qint32 idFicha);

// --- searches ---------------------------------------------------------------

enum class Criterio { Nombre, Sexo, Crotal, Id };
struct Buscado {
  Criterio criterio = Criterio::Id;
  QString texto;  // name, ear tag, or sex letter
  QString numero;  // the number of the sex-and-number search
  qint32 id = 0;
};
// The last four characters of an identification number, "0" for none.
QString CrotalDe(const QString& numeroIdentificacion);
// Whether row `fila` of the list matches; `siguiente` asks for the fallback
// (the next ear tag, a name beginning with the text, the next number).
bool Coincide(const db::Snapshot& rs, int fila, const Buscado& b, bool siguiente = false);
// The first row of the list that matches; -1 when none.
int BuscaFila(const db::Snapshot& rs, const Buscado& b, bool siguiente = false);

struct Localizacion {
  QString texto;  // what to tell the user, "" for nothing
  qint32 ganaderia = 0;  // the own herd that holds it (a switch is offered)
  qint32 ficha = 0;  // the animal found there
};
// Looks for the animal in the herd shown (otras false), in the state its
// list `mostrar` hides, or in the other own herds (otras true).
Localizacion LocalizaEjemplar(const QString& mostrar, const Buscado& b, bool otras, Orden orden,
                              qint32 idGanaderia);

// --- the shown animal ---------------------------------------------------------

struct Antepasado {
  qint32 id = 0;  // key stored on the animal (0 when none)
  bool existe = false;
  bool otraGanaderia = false;  // lives in another herd than the one shown
  QString codigo, nombre, notas;
};

struct DatosFicha {
  QString nombre, nacimiento, crotal, sigla, numeroId, edad, raza, causaBaja, codExplotacion, explotacion,
      expAntiguo, resenas, sexo;
  QStringList pelos;  // the seven coat codes
  Antepasado padre, madre, abueloPaterno, abueloMaterno;
};
// The animal with its parents, grandsires and their tienta scores, in one
// query; nullopt when it does not exist.
std::optional<DatosFicha> CargaDatosFicha(qint32 idFicha, qint32 idGanaderia);
// Tienta scores joined as the card shows them: leading empty scores skipped,
// the rest separated by one blank.
QString UneNotas(const QStringList& notas);
QString TextoNotasTienta(qint32 idFicha);
// The text of a cause-of-exit letter; "" for L, C, F, E and anything else.
QString ColocaCausaBaja(const QString& codigo);

Consulta ConsultaCaracteristicas(qint32 idFicha);
Consulta ConsultaNotas(qint32 idFicha, bool lidia);
Consulta ConsultaCalificaciones(qint32 idFicha, bool lidia);
// The tienta remark of the animal or of the torero; "" when none.
QString ComentarioTienta(qint32 idFicha, bool animal);
// The file of the default photo inside fotos/: "" when the animal has no
// photo, no default one shows (sinCambio) or the files are missing.
struct Foto {
  bool sinFotos = true;
  bool sinCambio = false;  // photos, none marked as default
  QString archivo;  // a readable file; "" when none
  QString motivo;   // why the default photo cannot be shown, "" when it can
};
Foto FotoPredeterminada(qint32 idFicha);

// --- filter lists -------------------------------------------------------------

struct Item {
  QString texto;
  qint32 dato = 0;
};
QVector<Item> Destinos();
QStringList Guarismos();  // ascending four-digit cattle years of every animal with a birth date
QStringList Siglas(qint32 idGanaderia);  // "" for animals without sigla
QVector<Item> Apartados();
QVector<Item> Subapartados(qint32 idApartado);
QVector<Item> TiposCaracteristica(qint32 idApartado);
QVector<Item> ApartadosPuntuacion(const QString& tipo);
QVector<Item> CodigosPuntuacion(const QString& tipo, qint32 idApartado);
QStringList ValoresPuntuacion(const QString& tipo, qint32 idApartado, const QString& codigo);
QVector<Item> Categorias(const QString& tipo);
QVector<Item> Subcategorias(const QString& tipo, qint32 idCategoria);
QVector<Item> TiposCalificacion(const QString& tipo, qint32 idCategoria);

// --- commands -----------------------------------------------------------------

// The lidias of the animal whose bullfight exists, first one first; empty
// when it has not been lidiado.
QVector<qint32> LidiasFicha(qint32 idFicha);
// Whether the animal belongs to the herd; and whether it has a tienta.
bool FichaEnGanaderia(qint32 idFicha, qint32 idGanaderia);
bool TieneTienta(qint32 idFicha);
// Adds a blank tienta: no torero, dated 24 months after birth (no date
// without one), in the animal's herd.
void AnadeTientaEnBlanco(qint32 idFicha);
// The animal's comments; nullopt when it does not exist.
std::optional<QString> ObservacionesFicha(qint32 idFicha);
// Whether the characteristics catalogue has any row.
bool HayCatalogoCaracteristicas();
// The compact code the characteristics window shows: sigla, guarismo, sex
// and number as the list holds them, read through `campo` (a field of the
// list's row by name).
QString CodigoGenealogicoLista(const std::function<QVariant(const QString&)>& campo);
// The union's login page for the herd's user; the password is typed there,
// never carried in the address.
QString DireccionGremia(const QString& base, const QString& usuario);
// The year of the installed update; "" when not recorded.
QString AnioActualizacion();
// The sixteen lines of the card's keyboard help.
QStringList LineasAyuda();

}  // namespace animals
