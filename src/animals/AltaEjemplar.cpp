/*
 * Checks one animal and saves it in T_FICHAS with the rows that depend on it: exit, tienta date,
 * last calvings and, for a new animal, farm link and register entry. GrabaEjemplar leads the way:
 * comprueba asks and refuses before the transaction opens, then grabaEdicion or grabaNuevo writes
 * inside it, both starting from columnasComunes. The animal's own row is written first, because
 * the later steps need its key or read back its dam and birth date. The connection from core::bd()
 * and the current herd in g::idGanaderia are shared global state.
 */
#include "animals/AltaEjemplar.h"

#include <QPair>
#include <QVector>

#include "core/Caracteristicas.h"
#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Guarismo.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"
#include "register/ApuntesRegistro.h"

namespace animals {

namespace {

using Valores = QVector<QPair<QString, QVariant>>;

// An invalid date stands for an empty box. It is stored as NULL, which max() in
// ActualizaUltimosPartos and the calf query in CompruebaGenealogia pass over.
QVariant fechaONulo(const QDate& d) { return d.isValid() ? QVariant(db::fechaIso(d)) : db::nulo(); }

bool esNumero(const QString& t) {
  bool ok = false;
  t.trimmed().toDouble(&ok);
  return ok;
}

// The spaced CG of a row, as the duplicate check compares it.
QString cgEspaciado(const QString& sigla, const QString& guarismo, const QString& sexo, const QString& numero) {
  return sigla + QLatin1Char(' ') + guarismo + QLatin1Char(' ') + sexo + QLatin1Char(' ') + cg::numero000(numero);
}

// The whole text has to match: "Semental" does, through the upper-casing, but "SEMENTAL 2" does
// not.
bool destinoCorvino(const QString& texto) {
  const QString t = texto.toUpper();
  return t == QLatin1String("SEMENTAL") || t == QLatin1String("LIDIA CALLE") || t == QLatin1String("RTNTA MTDRO");
}

// The columns every save writes.
Valores columnasComunes(const DatosEjemplar& d) {
  // The shown text decides: when it is empty, A_Destinos gets -1 and fichacorvino false, whatever
  // key d.destino still holds.
  const bool conDestino = !d.destino_texto.isEmpty();
  // The brackets around the FechaGL names quote the hyphen, which SQL would otherwise read as a
  // minus. An edit only trims Numero, while a new animal's number goes through NormalizaTexto.
  Valores v{
      {"Resena", UneResena(d.pelo)},
      {"NumeroCrotal", core::NormalizaTexto(d.crotal)},
      {"FechaNacimiento", fechaONulo(d.fechaNacimiento)},
      {"Nombre", core::NormalizaTexto(d.nombre)},
      {"Numero", d.editar ? d.numero.trimmed() : core::NormalizaTexto(d.numero)},
      {"Observaciones", core::NormalizaTexto(d.observaciones)},
      {"Sexo", d.sexo},
      {"Sigla", core::NormalizaTexto(d.sigla)},
      {"Explotacion", core::NormalizaTexto(d.expAntiguo)},
      {"NumeroIdentificacion", core::NormalizaTexto(d.numeroIdentificacion.trimmed())},
      {"FechaAlta", fechaONulo(d.fechaAlta)},
      {"A_Padre", d.padre},
      {"A_Madre", d.madre},
      {"numeroextremadura", core::TextoONulo(d.numeroExtremadura)},
      {"A_Destinos", conDestino ? d.destino : -1},
      {"fichacorvino", conDestino && destinoCorvino(d.destino_texto)},
      {"A_Explotaciones", d.explotacion},
      {"Reproductor", d.reproductor},
      {"a_razas", d.raza.isValid() ? d.raza : db::nulo()},
      {"FechaDestete", fechaONulo(d.destete)},
      {"[FechaGL-2]", fechaONulo(d.gl2)},
      {"[FechaGL-3]", fechaONulo(d.gl3)},
      {"[FechaGL-4]", fechaONulo(d.gl4)},
      {"[FechaGL-5]", fechaONulo(d.gl5)},
      {"informeSacrificio", fechaONulo(d.informeSacrificio)},
  };
  return v;
}

// The dam's last calvings, and the former dam's after an edit that changed it.
void actualizaMadres(const DatosEjemplar& d) {
  // Call it after the animal's row is written, since the recount reads the stored A_Madre. With a
  // former dam 12 and a new dam 30 both are recounted, and 12 loses this calf; with 30 in both
  // fields the work is done once. Keys of 0 or below mean no dam.
  if (d.madre > 0) ActualizaUltimosPartos(d.madre);
  if (d.madreAnterior > 0 && d.madreAnterior != d.madre) ActualizaUltimosPartos(d.madreAnterior);
}

// Replaces the animal's exit rows by the one the form holds (none without an
// exit date) and points the animal at it.
void escribeBaja(db::Database& bd, const DatosEjemplar& d, qint32 id) {
  // Deleting first keeps a repeated edit from piling up exit rows.
  BorraBajasEjemplar(id);
  QVariant clave = db::nulo();
  if (d.fechaBaja.isValid()) {
    clave = bd.insert(QStringLiteral("T_BAJAS"),
                      {{"FechaBaja", db::fechaIso(d.fechaBaja)},
                       {"CausaBaja", d.causaBaja},
                       {"CodCausaBaja", d.codCausaBaja == QLatin1String("-1") ? QString() : d.codCausaBaja},
                       {"A_Fichas", id},
                       {"A_Ganaderias", g::idGanaderia}});
  }
  // Runs without an exit date too: clave is then still NULL, which clears a pointer to the row
  // just deleted.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Bajas = ? WHERE A_Fichas = ?"), {clave, id});
}

bool vacio(const QString& t) { return t.trimmed().isEmpty(); }

// The completeness of the register entry of a new animal.
bool movimientoCompleto(const DatosEjemplar& d) {
  // The first three fields count as missing when they hold only blanks; the farm is missing at -1.
  if (vacio(d.procedencia) || vacio(d.documento) || vacio(d.causaMovimiento) || d.explotacion == -1) {
    core::MuestraInformacion(
        QStringLiteral("Los campos procedencia,número de documento,explotación y causa son obligatorios para que el "
                       "movimiento pueda ser dado de alta en el registro."));
    return false;
  }
  // A birth happens on one of the breeder's own farms, so its procedencia must be a NumExplotacion
  // of T_EXPLOTACIONES. Other causes may name a farm that is not in the table.
  if (d.causaMovimiento.toUpper() == QLatin1String("NACIMIENTO") &&
      core::bd()
          .scalar(QStringLiteral("SELECT 1 FROM T_EXPLOTACIONES WHERE NumExplotacion = ? LIMIT 1"), {d.procedencia})
          .isNull()) {
    core::MuestraInformacion(QStringLiteral("Tiene que seleccionar una explotación perteneciente a su ganadería."));
    return false;
  }
  return true;
}

// The questions and refusals before anything is written.
bool comprueba(const DatosEjemplar& d, registro::Activacion& activacion, Grabacion& estado) {
  // Set at the start so that each plain "return false" reports Detenido; only the sigla branch
  // changes it. When all checks pass it stays so until GrabaEjemplar writes the animal.
  estado = Grabacion::Detenido;
  db::Database& bd = core::bd();
  if (bd.scalar(QStringLiteral("SELECT count(*) FROM T_RAZAS")).toInt() == 0) {
    core::MuestraInformacion(QStringLiteral("Debe crear al menos una raza en ficheros auxiliares"));
    return false;
  }
  if (!d.fechaAlta.isValid()) {
    core::MuestraInformacion(QStringLiteral("Debe indicar una fecha de alta"));
    return false;
  }
  // May ask the user. The answer goes back through the reference because grabaNuevo needs it later
  // to decide on the register entry.
  activacion = registro::CompruebaFechaActivacion(registro::AvisoActivacion::Pregunta);
  if (!activacion.seguir) return false;
  if (d.siglaMalPuesta) {
    core::MuestraInformacion(QStringLiteral("La ganadería introducida, es incorrecta o no existe"));
    estado = Grabacion::SiglaMal;
    return false;
  }
  // The pedigree is looked at only when the dates raise no objection, so the user gets one message
  // at a time. A new animal goes in as -1, which turns off the checks that need a stored row.
  QString motivo = CompruebaFechas(d, QDate::currentDate());
  if (motivo.isEmpty())
    motivo = CompruebaGenealogia(d.editar ? d.idFicha : -1, d.padre, d.madre, d.fechaNacimiento);
  if (!motivo.isEmpty()) {
    core::MuestraInformacion(motivo);
    return false;
  }
  // 14 characters pass and 15 are refused; blanks around the number count here.
  if (d.numeroIdentificacion.size() > 14) {
    core::MuestraInformacion(QStringLiteral("El número de identificación no puede tener más de 14 caracteres."));
    return false;
  }
  const Duplicados dup = CompruebaDuplicados(d);
  // A duplicate is a question and not a refusal: the user may go on. Without a number in d.numero
  // the question is not put, for either kind of duplicate.
  if (dup.alguno() && !d.numero.isEmpty()) {
    const QString texto =
        dup.nIdentificacion && dup.cg
            ? QStringLiteral("El número de identificación y el código genealógico ya existen,¿desea seguir?")
        : dup.nIdentificacion ? QStringLiteral("El número de identificación ya existe,¿desea seguir?")
                              : QStringLiteral("El código genealógico ya existe,¿desea seguir?");
    if (!core::PreguntaSiNo(texto)) return false;
  }
  // Only a new animal makes a register entry, and only from the activation date on, so edits skip
  // this check.
  if (!d.editar && activacion.hoyDesdeActivacion() && !movimientoCompleto(d)) return false;
  return true;
}

qint32 grabaEdicion(db::Database& bd, const DatosEjemplar& d, qint32 claveCausa) {
  Valores v = columnasComunes(d);
  const bool salida = d.fechaBaja.isValid();
  // Both cause columns are in the update even without an exit date, so clearing the date on the
  // form also clears the cause stored earlier.
  v.append({"A_CausaBaja", salida && claveCausa != -1 ? QVariant(claveCausa) : db::nulo()});
  v.append({"CausaBaja", salida && d.codCausaBaja != QLatin1String("-1") ? QVariant(d.codCausaBaja) : db::nulo()});
  v.append({"FechaBaja", fechaONulo(d.fechaBaja)});
  // No slaughterhouse is -1 on the form and 0 in the table. Without an exit date the column is
  // left out and keeps its value.
  if (salida) v.append({"A_Matadero", d.matadero == -1 ? 0 : d.matadero});
  bd.update(QStringLiteral("T_FICHAS"), QStringLiteral("A_Fichas"), d.idFicha, v);
  // Called without looking at salida, because an edit that empties the exit date has to remove the
  // old exit row.
  escribeBaja(bd, d, d.idFicha);
  // An empty tienta date leaves the stored one as it is.
  if (d.tienta.isValid()) ActualizaFechaTienta(d.idFicha, d.tienta);
  actualizaMadres(d);
  return d.idFicha;
}

qint32 grabaNuevo(db::Database& bd, const DatosEjemplar& d, qint32 claveCausa,
                  const registro::Activacion& activacion) {
  Valores v = columnasComunes(d);
  const bool salida = d.fechaBaja.isValid();
  // A new row has no earlier exit to clear, so without a date these columns are simply left out,
  // unlike in grabaEdicion.
  if (salida) {
    v.append({"A_CausaBaja", claveCausa != -1 ? QVariant(claveCausa) : db::nulo()});
    v.append({"CausaBaja", d.codCausaBaja != QLatin1String("-1") ? QVariant(d.codCausaBaja) : db::nulo()});
    v.append({"FechaBaja", db::fechaIso(d.fechaBaja)});
  }
  v.append({"Tentado", false});
  v.append({"A_Ganaderias", g::idGanaderia});
  // The key given here is what each step below works with, so none of them can move above the
  // insert.
  const auto id = static_cast<qint32>(bd.insert(QStringLiteral("T_FICHAS"), v));
  // Gets only the key, so the animal's parents must already be in its row.
  core::HeredaCaracteristicas(id);
  if (salida) escribeBaja(bd, d, id);
  actualizaMadres(d);
  if (activacion.hoyDesdeActivacion()) {
    // The link to the farm is made even when no register entry follows; asking first avoids a
    // second link to the same farm.
    if (d.explotacion != -1 && !registro::ExisteFichaExplotacion(id, d.explotacion))
      registro::AnadeFichaExplotacion(id, d.explotacion);
    // A separate condition from the activation date: the register can be active and still take no
    // entry for this save.
    if (activacion.escribeApuntes()) {
      registro::Movimiento m;
      m.idFicha = id;
      m.fecha = d.fechaMovimiento;
      m.codigoProcenDest = d.procedencia;
      m.causa = d.causaMovimiento.toUpper();
      m.idExplotacion = d.explotacion;
      m.altaBaja = QStringLiteral("ALTA");
      m.numeroGuia = d.documento;
      m.declarado = d.declarado;
      m.reproductor = d.reproductor;
      m.nombreExplotacion = d.nombreExplotacion;
      m.municipioExplotacion = d.municipioExplotacion;
      m.idprovincia = d.idProvincia;
      registro::AnadeApunteRegistro(m);
    }
  }
  return id;
}

}  // namespace

// The codes are joined without a separator and only the end is trimmed, so inner blanks survive:
// "N ", "B ", "" gives "N B".
QString UneResena(const QStringList& pelo) {
  QString r = pelo.join(QString());
  while (r.endsWith(QLatin1Char(' '))) r.chop(1);
  return r;
}

// Up to 8 characters, or a text already starting with "ES", comes back merely upper-cased. Both
// rewritten forms start with "ES", so passing a result through again changes nothing.
QString ReescribeIdentificacion(const QString& texto) {
  QString t = texto.toUpper();
  const qsizetype n = t.size();
  if (t.isEmpty() || n <= 8 || t.startsWith(QLatin1String("ES"))) return t;
  // The first four characters give way to "ES", which leaves the text two shorter: the 15
  // characters 123456789012345 become ES56789012345.
  if (n > 14) return QStringLiteral("ES") + t.right(n - 4);
  // For 9 to 14 characters: the first three are dropped and the last digit moves to the front,
  // behind "ES0". 12345678901234 has 4 as its last digit and 4567890123 in the middle, giving
  // ES044567890123. The length does not change.
  if (esNumero(t.left(2)) && t.back().isDigit()) return QStringLiteral("ES0") + t.back() + t.mid(3, n - 4);
  return t;
}

Duplicados CompruebaDuplicados(const DatosEjemplar& d) {
  Duplicados r;
  db::Database& bd = core::bd();
  // Keeps an edited animal from being reported as a duplicate of itself.
  const qint32 excluida = d.editar ? d.idFicha : 0;
  // Without this test, animals that have no identification number would count as duplicates of one
  // another.
  if (const QString numero = d.numeroIdentificacion.trimmed(); !numero.isEmpty()) {
    // The condition must bring exactly one placeholder, bound to numero, ahead of the one for the
    // excluded key.
    const QString sql = QStringLiteral("SELECT 1 FROM T_FICHAS WHERE ") + core::CondicionIdentificacion(true) +
                        QStringLiteral(" AND A_Fichas <> ? LIMIT 1");
    r.nIdentificacion = !bd.scalar(sql, {numero, excluida}).isNull();
  }
  const QString guarismo = cg::guarismo(d.fechaNacimiento, 3);
  const QString propio = cgEspaciado(d.sigla, guarismo, d.sexo, d.numero);
  // The search has two steps: the query picks candidates by this code under the ES collation, then
  // the loop compares the spaced form exactly.
  const QString compacto = cg::codigo(d.sigla, d.fechaNacimiento, d.sexo, d.numero);
  const db::Snapshot s =
      bd.snapshot(QStringLiteral("SELECT Sigla, FechaNacimiento, Sexo, Numero FROM T_FICHAS WHERE ") +
                      cg::expresionSql() + QStringLiteral(" COLLATE ES = ? AND A_Fichas <> ?"),
                  {compacto, excluida});
  // A candidate that matched only through the collation, or whose fields divide differently, is
  // dropped here. One true match is enough.
  for (const auto& f : s.filas()) {
    const QString otro = cgEspaciado(f[0].toString(), cg::guarismo(db::aFecha(f[1]), 3), f[2].toString(),
                                     f[3].toString());
    if (otro == propio) {
      r.cg = true;
      break;
    }
  }
  return r;
}

namespace {

// Keys up to 1 stand for no animal. The test also serves for the animal itself, where the -1 of a
// new one fails it.
bool esPadre(qint32 id) { return id > 1; }

// True when `hijo` is among the ancestors of `id`, or is `id`.
bool desciende(db::Database& bd, qint32 id, qint32 hijo) {
  // Starts from id and adds the sire and dam of each animal found, the two rows of k giving one
  // parent each. UNION drops keys already seen, so a shared ancestor is followed once and even a
  // loop in the stored pedigree ends. If 20 has sire 15 and 15 has dam 7, the set is 20, 15, 7,
  // and asking for 7 gives true. NULL and keys up to 1 end a line.
  return !bd.scalar(QStringLiteral("WITH RECURSIVE a(id) AS (SELECT ? UNION SELECT CASE k.n WHEN 0 THEN f.A_Padre "
                                   "ELSE f.A_Madre END FROM a JOIN T_FICHAS f ON f.A_Fichas = a.id CROSS JOIN "
                                   "(SELECT 0 AS n UNION ALL SELECT 1) k WHERE CASE k.n WHEN 0 THEN f.A_Padre "
                                   "ELSE f.A_Madre END > 1) SELECT 1 FROM a WHERE id = ? LIMIT 1"),
                    {id, hijo})
              .isNull();
}

}  // namespace

// Reads no database: the caller works out the descent and passes it in. The order settles which
// reason is given when several hold: sex, then birth, then descent.
FalloProgenitor CompruebaProgenitor(bool padre, const QString& sexoProgenitor, const QDate& nacimientoProgenitor,
                                    const QDate& nacimiento, bool desciende) {
  // Holds the sex that refuses the parent, not the one wanted, so an unknown or unusual value
  // passes.
  const QString sexoMal = padre ? QStringLiteral("H") : QStringLiteral("M");
  if (sexoProgenitor.trimmed().compare(sexoMal, Qt::CaseInsensitive) == 0) return FalloProgenitor::Sexo;
  // Strictly later: a parent with the same birth date as the animal is not refused.
  if (nacimientoProgenitor.isValid() && nacimiento.isValid() && nacimientoProgenitor > nacimiento)
    return FalloProgenitor::NacioDespues;
  if (desciende) return FalloProgenitor::Desciende;
  return FalloProgenitor::Ninguno;
}

QString CompruebaGenealogia(qint32 idFicha, qint32 padre, qint32 madre, const QDate& nacimiento) {
  // Has to come before the loop, because desciende counts an animal as its own ancestor and would
  // give a less clear reason.
  if (esPadre(idFicha) && (padre == idFicha || madre == idFicha))
    return QStringLiteral("Un ejemplar no puede ser su propio padre ni su propia madre.");
  db::Database& bd = core::bd();
  // Ties each parent to its own three messages so that one loop serves both. The texts are plain
  // char literals, which is why they go through fromUtf8 below.
  struct Progenitor {
    qint32 id;
    bool padre;
    const char* textoSexo;
    const char* textoFecha;
    const char* textoDesciende;
  };
  const Progenitor progenitores[] = {
      {padre, true, "El padre elegido, %1, es una hembra: el padre tiene que ser un macho.",
       "El padre elegido, %1, nació después que este ejemplar y no puede ser su padre.",
       "El padre elegido, %1, desciende de este ejemplar y no puede ser su padre."},
      {madre, false, "La madre elegida, %1, es un macho: la madre tiene que ser una hembra.",
       "La madre elegida, %1, nació después que este ejemplar y no puede ser su madre.",
       "La madre elegida, %1, desciende de este ejemplar y no puede ser su madre."},
  };
  for (const Progenitor& p : progenitores) {
    if (!esPadre(p.id)) continue;
    const db::Snapshot s =
        bd.snapshot(QStringLiteral("SELECT Sexo, FechaNacimiento FROM T_FICHAS WHERE A_Fichas = ?"), {p.id});
    // A parent key without a row gives nothing to compare, so it passes.
    if (s.vacio()) continue;
    // A new animal has no key that a stored pedigree could contain, so the recursive query is
    // spared.
    const bool desciende_ = esPadre(idFicha) && desciende(bd, p.id, idFicha);
    const char* texto = nullptr;
    switch (CompruebaProgenitor(p.padre, core::TextoDeValor(s.campo(0)), db::aFecha(s.campo(1)), nacimiento,
                                desciende_)) {
      case FalloProgenitor::Ninguno: break;
      case FalloProgenitor::Sexo: texto = p.textoSexo; break;
      case FalloProgenitor::NacioDespues: texto = p.textoFecha; break;
      case FalloProgenitor::Desciende: texto = p.textoDesciende; break;
    }
    // The first objection ends the search, the sire's before the dam's.
    if (texto) return QString::fromUtf8(texto).arg(core::NombreEjemplar(p.id));
  }
  // A stored animal cannot be born after its own calves.
  if (esPadre(idFicha) && nacimiento.isValid()) {
    // A calf born on the same day passes, as does one without a birth date. With several calves
    // born earlier, the message names the oldest.
    const QVariant cria = bd.scalar(
        QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE (A_Padre = ? OR A_Madre = ?) AND A_Fichas <> ? AND "
                       "FechaNacimiento IS NOT NULL AND date(FechaNacimiento) < ? ORDER BY FechaNacimiento LIMIT 1"),
        {idFicha, idFicha, idFicha, db::fechaIso(nacimiento)});
    if (!cria.isNull())
      return QStringLiteral("La cría %1 nació antes que este ejemplar: su fecha de nacimiento no puede ser "
                            "posterior a la de sus crías.")
          .arg(core::NombreEjemplar(cria.toInt()));
  }
  return {};
}

QString CompruebaFechas(const DatosEjemplar& d, const QDate& hoy) {
  using core::TipoFecha;
  const QString animal = core::NombreEjemplar(d.nombre, d.numeroIdentificacion);
  // The movement date is judged as a date of entry, and only for a new animal; an edit puts an
  // invalid date in its place. The order of the list decides which reason is shown first.
  const QPair<TipoFecha, QDate> fechas[] = {{TipoFecha::Nacimiento, d.fechaNacimiento},
                                            {TipoFecha::Alta, d.fechaAlta},
                                            {TipoFecha::Alta, d.editar ? QDate() : d.fechaMovimiento},
                                            {TipoFecha::Destete, d.destete},
                                            {TipoFecha::Baja, d.fechaBaja}};
  for (const auto& f : fechas) {
    const QString motivo = core::FechaImposible(f.first, f.second, d.fechaNacimiento, animal, hoy);
    if (!motivo.isEmpty()) return motivo;
  }
  return {};
}

// When several causes share a description, the lowest key wins. The -1 for none is turned into
// NULL by grabaEdicion and grabaNuevo.
qint32 SacaCodCausaBajaTabla(const QString& descripcion) {
  if (descripcion.isEmpty()) return -1;
  const QVariant k = core::bd().scalar(
      QStringLiteral("SELECT A_CausaBaja FROM T_CAUSABAJA WHERE Descripcion = ? ORDER BY A_CausaBaja LIMIT 1"),
      {descripcion});
  return k.isNull() ? -1 : k.toInt();
}

// The alias c is the calf and the bare T_FICHAS the cow being updated. When she has no dated calf
// left, max() gives NULL and the old date disappears, which is what a former dam needs.
void ActualizaUltimosPartos(qint32 vaca) {
  core::bd().execute(
      QStringLiteral("UPDATE T_FICHAS SET FechaUltimoParto = (SELECT max(c.FechaNacimiento) FROM T_FICHAS c WHERE "
                     "c.A_Madre = T_FICHAS.A_Fichas), FechaUltimoParto1 = NULL, FechaUltimoParto2 = NULL, "
                     "FechaUltimoParto3 = NULL, FechaUltimoParto4 = NULL WHERE A_Fichas = ?"),
      {vaca});
}

ResultadoGrabacion GrabaEjemplar(const DatosEjemplar& d) {
  ResultadoGrabacion r;
  registro::Activacion activacion;
  // r.estado goes in by reference, so a refusal already carries its reason when r is returned.
  if (!comprueba(d, activacion, r.estado)) return r;
  db::Database& bd = core::bd();
  // The key picked on the form wins; the description is looked up only when there is none.
  const qint32 claveCausa = d.claveCausaBaja != -1 ? d.claveCausaBaja : SacaCodCausaBajaTabla(d.causaBaja);
  try {
    bd.transaccion([&] {
      if (d.editar) {
        // The animal may have been deleted while the form was open. This return leaves only the
        // lambda, before anything has been written.
        if (bd.scalar(QStringLiteral("SELECT 1 FROM T_FICHAS WHERE A_Fichas = ?"), {d.idFicha}).isNull()) {
          r.estado = Grabacion::NoExiste;
          return;
        }
        r.idFicha = grabaEdicion(bd, d, claveCausa);
      } else {
        r.idFicha = grabaNuevo(bd, d, claveCausa, activacion);
      }
      r.estado = Grabacion::Grabado;
    });
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido grabar el ejemplar: ") + e.mensaje());
    // Builds a new result instead of returning r, which may already hold Grabado and a key if the
    // error came after the lambda had finished.
    return {Grabacion::Fallo, -1};
  }
  // Shown after the transaction has ended, so it does not stay open while the user reads.
  if (r.estado == Grabacion::NoExiste) core::MuestraInformacion(QStringLiteral("Error no se encuentra el ejemplar a editar"));
  return r;
}

// Leaves T_FICHAS.A_Bajas alone; the caller has to set that pointer again, as escribeBaja does.
void BorraBajasEjemplar(qint32 idFicha) {
  core::bd().execute(QStringLiteral("DELETE FROM T_BAJAS WHERE A_Fichas = ?"), {idFicha});
}

// The row with the lowest A_Tientas counts as the animal's tienta. ActualizaFechaTienta and
// BorraTienta choose it in the same way, and the three must agree to work on the same row.
QString DameFechaTienta(qint32 idFicha) {
  const QVariant f = core::bd().scalar(
      QStringLiteral("SELECT FechaTienta FROM T_TIENTAS WHERE A_Fichas = ? ORDER BY A_Tientas LIMIT 1"), {idFicha});
  const QDate d = db::aFecha(f);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Without a tienta the subquery gives NULL, which equals no key, so nothing changes.
void ActualizaFechaTienta(qint32 idFicha, const QDate& fecha) {
  core::bd().execute(QStringLiteral("UPDATE T_TIENTAS SET FechaTienta = ? WHERE A_Tientas = (SELECT A_Tientas FROM "
                                    "T_TIENTAS WHERE A_Fichas = ? ORDER BY A_Tientas LIMIT 1)"),
                     {db::fechaIso(fecha), idFicha});
}

void BorraTienta(qint32 idFicha) {
  db::Database& bd = core::bd();
  // One transaction, so that the tested flag cannot disagree with the rows deleted. Only the first
  // tienta row goes, while scores and grades are deleted by animal.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_TIENTAS WHERE A_Tientas = (SELECT A_Tientas FROM T_TIENTAS WHERE "
                              "A_Fichas = ? ORDER BY A_Tientas LIMIT 1)"),
               {idFicha});
    bd.execute(QStringLiteral("DELETE FROM T_NOTAS_TIENTA WHERE A_Fichas = ?"), {idFicha});
    bd.execute(QStringLiteral("DELETE FROM T_CALIFICACIONES_TIENTA WHERE A_Fichas = ?"), {idFicha});
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET Tentado = 0, PuntuaTemp = '' WHERE A_Fichas = ?"), {idFicha});
  });
}

}  // namespace animals
