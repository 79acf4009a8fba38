/*
 * Stores animal purchases in the database and reads them back for the purchase window, with the
 * entries they leave in the farm's register. A stored purchase becomes a list of line values, the
 * window edits that list, and the save takes the whole list and rewrites the purchase's lines from
 * it. The save does its date, parentage and repetition checks before opening the transaction;
 * refusals inside it are thrown as core::Rechazo, so that the work done so far is undone. The
 * deletion likewise tests first and deletes afterwards, and the lines go near the end because the
 * earlier steps find the animals through them. The remaining queries serve the choice of animals:
 * whether a number or code exists, and which animals of the current herd can be listed.
 */
#include "movements/Compras.h"

#include "animals/AltaEjemplar.h"
#include "animals/BajaEjemplar.h"
#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "register/ApuntesRegistro.h"
#include "register/EntradasRegistro.h"

#include <algorithm>

namespace movements {

db::Snapshot ListaCompras() {
  return core::bd().snapshot(QStringLiteral("SELECT * FROM T_GRUPOS_COMPRA ORDER BY A_Grupos_Compra"));
}

namespace {

// Pads a number to four digits: "12" and " 12 " both give "0012", while "12345" stays whole
// because rightJustified does not cut. Text that is not a whole number of zero or more comes back
// untouched, blanks included.
QString numero4(const QString& n) {
  bool ok = false;
  const qlonglong v = n.trimmed().toLongLong(&ok);
  if (!ok || v < 0) return n;
  return QString::number(v).rightJustified(4, QLatin1Char('0'));
}

// A value that holds no valid date gives an empty string, not a placeholder date.
QString textoFecha(const QVariant& v) {
  const QDate d = db::aFecha(v);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

// Reads the lines with one joined query and then asks the register once per line. The LEFT JOINs
// keep a line whose animal, father or mother has no file. Only fechaCompra takes part in the
// search for entries; fechaPicker is merely copied into each line.
QList<LineaCompra> LineasCompra(qint32 idCompra, const QDate& fechaCompra, const QDate& fechaPicker) {
  db::Database& bd = core::bd();
  const db::Snapshot s = bd.snapshot(
      QStringLiteral(
          "SELECT L.A_Ejemplares_Grupo, L.A_Fichas AS LineaFicha, L.PrecioPesetas, L.PrecioEuros, F.A_Fichas, "
          "F.Sigla, F.FechaNacimiento, F.Sexo, F.NumeroIdentificacion, F.Nombre, F.A_Madre, F.A_Padre, F.a_razas, "
          "F.Numero, M.Nombre AS NombreM, M.Sigla AS SiglaM, M.Numero AS NumeroM, "
          "guarismo(M.FechaNacimiento, 2) AS GuarismoM, P.Nombre AS NombreP, P.Sigla AS SiglaP, "
          "P.Numero AS NumeroP, guarismo(P.FechaNacimiento, 2) AS GuarismoP "
          "FROM T_EJEMPLARES_GRUPO_COMPRA L LEFT JOIN T_FICHAS F ON L.A_Fichas = F.A_Fichas "
          "LEFT JOIN T_FICHAS P ON F.A_Padre = P.A_Fichas LEFT JOIN T_FICHAS M ON F.A_Madre = M.A_Fichas "
          "WHERE L.A_Grupos_Compra = ? ORDER BY L.A_Ejemplares_Grupo"),
      {idCompra});
  QList<LineaCompra> r;
  for (int i = 0; i < s.recordCount(); ++i) {
    const auto& f = s.filas()[i];
    // Looks columns up by name, so the aliases in the query matter: the animal and both parents
    // come from the same table and would otherwise share names such as Nombre and Sigla.
    auto v = [&](const char* c) { return f[s.columnas().indice(QString::fromLatin1(c))]; };
    auto t = [&](const char* c) { return core::TextoDeValor(v(c)); };
    LineaCompra l;
    l.idLinea = v("A_Ejemplares_Grupo").toLongLong();
    l.sigla = t("Sigla");
    l.fechaNacimiento = textoFecha(v("FechaNacimiento"));
    l.sexo = t("Sexo");
    l.numeroIdentificacion = t("NumeroIdentificacion");
    l.nombre = t("Nombre");
    l.nombreMadre = t("NombreM");
    l.nombrePadre = t("NombreP");
    // A parent missing in the file becomes 0, which is not the -1 that a fresh LineaCompra
    // carries. The code texts further down are skipped only for -1.
    l.idMadre = v("A_Madre").isNull() ? 0 : v("A_Madre").toInt();
    l.idPadre = v("A_Padre").isNull() ? 0 : v("A_Padre").toInt();
    l.numero = numero4(t("Numero"));
    // When the join found no file for the animal, the key kept in the line itself is used, so the
    // line still names its animal when it is saved again.
    l.idFicha = v("A_Fichas").isNull() ? v("LineaFicha").toInt() : v("A_Fichas").toInt();
    // The raw values travel beside their texts because anadeLinea hands both to
    // core::PrecioAGuardar.
    l.pesetasGuardadas = v("PrecioPesetas");
    l.eurosGuardados = v("PrecioEuros");
    l.pesetas = core::TextoDeValor(l.pesetasGuardadas);
    l.euros = core::TextoDeValor(l.eurosGuardados);
    l.raza = v("a_razas");
    l.fechaCompra = fechaPicker;
    // Sigla ABC, guarismo 15 and number 7 give ABC150007, without blanks. This is a text for
    // display, not the spaced code that ExisteEjemplar compares.
    if (l.idPadre != -1) l.codigoPadre = t("SiglaP") + t("GuarismoP") + numero4(t("NumeroP"));
    if (l.idMadre != -1) l.codigoMadre = t("SiglaM") + t("GuarismoM") + numero4(t("NumeroM"));
    // date() drops a time of day from the stored value so that it can equal the ISO text. If the
    // animal has several COMPRA entries on that day, the one with the lowest key supplies the
    // data.
    const db::Snapshot e = bd.snapshot(
        QStringLiteral("SELECT * FROM T_REGISTRO WHERE A_Fichas = ? AND Causa = 'COMPRA' AND "
                       "date(FechaAltaBaja) = ? ORDER BY A_Registro LIMIT 1"),
        {l.idFicha, db::fechaIso(fechaCompra)});
    // Without an entry the line keeps its defaults, among them farm 0. A later save then writes
    // neither link nor entry for it, as apunte returns at once on farm 0.
    if (!e.vacio()) {
      l.idExplotacion = static_cast<qint32>(e.campo(QStringLiteral("A_Explotaciones")).toLongLong());
      l.reproductor = e.campo(QStringLiteral("Reproductor")).toInt() != 0;
      l.procedencia = core::LeeCampo(e, QStringLiteral("CodigoProcenDest"));
      l.documento = core::LeeCampo(e, QStringLiteral("NumeroGuia"));
      l.declarado = e.campo(QStringLiteral("Declarado")).toInt() != 0;
    }
    r << l;
  }
  return r;
}

// A sigla may belong to several herds; the one with the lowest key gives the name.
QString NombreGanaderiaVendedora(const QString& sigla) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE Sigla = ? ORDER BY A_Ganaderias LIMIT 1"), {sigla});
  return s.vacio() ? QString() : core::LeeCampo(s, QStringLiteral("Nombre"));
}

// Only farms marked Propia count, and among equal numbers the lowest key wins.
qint32 ExplotacionPropiaDestino(const QString& numExplotacion) {
  return core::bd()
      .scalar(QStringLiteral("SELECT A_Explotaciones FROM T_EXPLOTACIONES WHERE NumExplotacion = ? AND Propia = 1 "
                             "ORDER BY A_Explotaciones LIMIT 1"),
              {numExplotacion})
      .toInt();
}

// The spaced variant is needed here: ExisteEjemplar splits the code on its blanks and expects four
// parts.
QString CodigoCompra(const QString& sigla, const QDate& nacimiento, const QString& sexo, const QString& numero) {
  return cg::codigo(sigla, nacimiento, sexo, numero, cg::Variante::Espaciado);
}

// Makes two independent tests, so both flags can be set at once. A blank identification number is
// not looked up, since animals without one would otherwise count as a match.
Existencia ExisteEjemplar(const QString& numeroIdentificacion, const QString& codigo) {
  db::Database& bd = core::bd();
  Existencia e;
  // Exactly that number, letter case included, blanks aside.
  const QString numero = numeroIdentificacion.trimmed();
  e.identificacion = !numero.isEmpty() &&
                     bd.scalar(QStringLiteral("SELECT 1 FROM T_FICHAS WHERE ") + core::CondicionIdentificacion(true) +
                                   QStringLiteral(" LIMIT 1"),
                               {numero})
                             .toInt() == 1;
  const QStringList partes = codigo.split(QLatin1Char(' '));
  // Empty parts count too, so what is asked for is exactly three blanks: "ABC 15 H 012" is tested,
  // "ABC 15 H" is not and leaves the flag false.
  if (partes.size() == 4) {
    const QString compacto = partes.join(QString());
    // A row must pass both comparisons. The first takes the joined form under the ES collation,
    // the second the spaced form under BINARY, which tells letter case apart: "abc 15 H 012" does
    // not find "ABC 15 H 012".
    e.codigo = bd.scalar(QStringLiteral("SELECT 1 FROM T_FICHAS WHERE ") + cg::expresionSql() +
                             QStringLiteral(" = ? COLLATE ES AND cg(Sigla, FechaNacimiento, Sexo, Numero, 1) = ? "
                                            "COLLATE BINARY LIMIT 1"),
                         {compacto, codigo})
                   .toInt() == 1;
  }
  return e;
}

// Expects at least one flag set: the last text is also what an Existencia with neither flag would
// get, so test alguna() first.
QString PreguntaExistencia(const Existencia& e) {
  if (e.identificacion && e.codigo)
    return QStringLiteral("El número de identificación y el código genealógico ya existen,¿desea seguir?");
  if (e.identificacion) return QStringLiteral("El número de identificación ya existe,¿desea seguir?");
  return QStringLiteral("El código genealógico ya existe,¿desea seguir?");
}

namespace {

// Creates the file of a bought animal and gives its key. The birth date is parsed from the line's
// text, and the entry date is the purchase's date, not the line's fechaCompra. Empty texts are
// stored as null, and so is an empty breed.
qint32 anadeAnimal(const LineaCompra& l, qint32 ganaderia, const QDate& fechaAlta) {
  return static_cast<qint32>(core::bd().insert(
      QStringLiteral("T_FICHAS"),
      {{"a_razas", l.raza.toString().isEmpty() ? db::nulo() : l.raza},
       {"A_Ganaderias", ganaderia},
       {"Sigla", core::TextoONulo(l.sigla)},
       {"FechaNacimiento", cg::leeFecha(l.fechaNacimiento)},
       {"FechaAlta", fechaAlta},
       {"Sexo", core::TextoONulo(l.sexo)},
       {"NumeroIdentificacion", core::TextoONulo(l.numeroIdentificacion.trimmed())},
       {"Nombre", core::TextoONulo(l.nombre)},
       {"A_Madre", l.idMadre},
       {"A_Padre", l.idPadre},
       {"Numero", l.numero},
       {"A_Explotaciones", l.idExplotacion},
       {"Reproductor", l.reproductor}}));
}

// Passes each price as text together with its stored value, so an unedited price is not rounded by
// its way through the text. No earlier step of the save looks at the prices, so a refusal of one
// arises here, inside the transaction.
void anadeLinea(qint64 compra, qint32 ficha, const LineaCompra& l) {
  core::bd().insert(QStringLiteral("T_EJEMPLARES_GRUPO_COMPRA"),
                    {{"A_Grupos_Compra", compra},
                     {"A_Fichas", ficha},
                     {"PrecioPesetas", core::PrecioAGuardar(l.pesetas, l.pesetasGuardadas)},
                     {"PrecioEuros", core::PrecioAGuardar(l.euros, l.eurosGuardados)}});
}

// Two steps with separate conditions: the link between animal and farm needs only a farm, the
// COMPRA entry needs conActivacion as well. With a farm and conActivacion false, the animal is
// linked but the book gets nothing.
void apunte(qint32 ficha, const LineaCompra& l, const QDate& fecha, bool conActivacion) {
  // A line without a farm gets neither link nor entry.
  if (l.idExplotacion == 0) return;
  // Saving an edited purchase passes here again for animals linked earlier, hence the test before
  // adding the link.
  if (!registro::ExisteFichaExplotacion(ficha, l.idExplotacion)) registro::AnadeFichaExplotacion(ficha, l.idExplotacion);
  if (!conActivacion) return;
  registro::Movimiento m;
  m.idFicha = ficha;
  m.fecha = fecha;
  m.codigoProcenDest = l.procedencia;
  m.causa = QStringLiteral("COMPRA");
  m.idExplotacion = l.idExplotacion;
  m.altaBaja = QStringLiteral("ALTA");
  m.numeroGuia = l.documento;
  m.declarado = l.declarado;
  m.reproductor = l.reproductor;
  m.nombreExplotacion = l.nombreExplotacion;
  m.municipioExplotacion = l.municipioExplotacion;
  m.idprovincia = l.idProvincia;
  registro::AnadeApunteRegistro(m);
}

// The animal's entry into the herd and its ALTA COMPRA entries move from
// the purchase's old date to its new one, as the book corrects an entry.
void mueveFechaAlta(qint32 ficha, const QDate& antes, const QDate& despues) {
  // The date condition protects an animal that entered on another day. When a purchase goes from 1
  // March to 5 March, an animal with FechaAlta 1 March moves, while one with 10 February keeps its
  // date.
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET FechaAlta = ? WHERE A_Fichas = ? AND date(FechaAlta) = ?"),
                     {despues, ficha, db::fechaIso(antes)});
  // A text in return means that the book refuses the move. Throwing from here also undoes the
  // FechaAlta update above, because the caller runs inside the transaction of GrabaCompra.
  const QString libro = registro::MueveFechaApuntes(ficha, QStringLiteral("COMPRA"), antes, despues);
  if (!libro.isEmpty()) throw core::Rechazo(libro + QStringLiteral("\nNo se ha grabado nada."));
}

}  // namespace

// Compares the candidate with each line but its own and reports the first clash. Within a line the
// animal's key is tested before its number.
QString MotivoLineaRepetida(const QList<LineaCompra>& lineas, int fila, qint32 idFicha, const QString& identificacion) {
  const QString id = identificacion.trimmed();
  const QString clave = db::pliegaTexto(id);
  for (int i = 0; i < lineas.size(); ++i) {
    if (i == fila) continue;
    const LineaCompra& l = lineas[i];
    const QString nombre = core::NombreEjemplar(l.nombre, l.numeroIdentificacion.trimmed());
    // All new animals share the key -1, so without the first condition two of them would pass for
    // the same animal.
    if (idFicha != -1 && l.idFicha == idFicha)
      return QStringLiteral("El ejemplar ") + nombre + QStringLiteral(" ya está en esta compra.");
    // An empty number clashes with nothing, so a purchase can hold several animals that have no
    // identification yet.
    if (!id.isEmpty() && db::pliegaTexto(l.numeroIdentificacion.trimmed()) == clave)
      return QStringLiteral("El número de identificación ") + id + QStringLiteral(" ya está en esta compra (") +
             nombre + QStringLiteral(").");
  }
  return {};
}

qint64 GrabaCompra(const CabeceraCompra& c, const QList<LineaCompra>& lineas, bool apuntes, bool conActivacion,
                   const QList<qint32>& borrados) {
  db::Database& bd = core::bd();
  // Without a date only a stored purchase is saved, and only when no new
  // animal enters and no entry is written on it.
  if (!c.fecha.isValid()) {
    // An edit without date passes only if no line creates an animal, whose FechaAlta would be
    // missing, and no line would write an entry. Lines with farm 0 do not count for the entry.
    const bool laNecesita = c.id == 0 || std::any_of(lineas.begin(), lineas.end(), [&](const LineaCompra& l) {
                              return l.idFicha == -1 || (apuntes && conActivacion && l.idExplotacion != 0);
                            });
    if (laNecesita) throw core::Rechazo(QStringLiteral("Debe indicar la fecha de la compra"));
  }
  // The purchase is the animals' registration: a date that cannot be true
  // for one of them saves nothing.
  const QDate hoy = QDate::currentDate();
  for (const LineaCompra& l : lineas) {
    // A new animal has no file to consult, so its birth date comes from the line; a stored animal
    // is checked through its key.
    const QString motivo =
        l.idFicha == -1 ? core::FechaImposible(core::TipoFecha::Alta, c.fecha, cg::leeFecha(l.fechaNacimiento),
                                               core::NombreEjemplar(l.nombre, l.numeroIdentificacion), hoy)
                        : core::FechaImposibleEjemplar(core::TipoFecha::Alta, c.fecha, l.idFicha, hoy);
    if (!motivo.isEmpty()) throw core::Rechazo(motivo);
    // A new animal takes its parents as the registration form would.
    if (l.idFicha == -1) {
      const QString genealogia =
          animals::CompruebaGenealogia(-1, l.idPadre, l.idMadre, cg::leeFecha(l.fechaNacimiento));
      if (!genealogia.isEmpty()) throw core::Rechazo(genealogia);
    }
  }
  for (int i = 0; i < lineas.size(); ++i) {
    const QString motivo = MotivoLineaRepetida(lineas, i, lineas[i].idFicha, lineas[i].numeroIdentificacion);
    if (!motivo.isEmpty()) throw core::Rechazo(motivo + QStringLiteral(" No se ha grabado nada."));
  }
  qint64 id = c.id;
  bd.transaccion([&] {
    // New purchases belong to the herd in use; for an edited one this is only the fallback when
    // its row names no herd.
    qint32 ganaderia = g::idGanaderia;
    if (c.id) {
      // The purchase keeps its herd; its new animals go there.
      const QVariant suya =
          bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_GRUPOS_COMPRA WHERE A_Grupos_Compra = ?"), {c.id});
      if (!suya.isNull()) ganaderia = suya.toInt();
      bd.execute(QStringLiteral("UPDATE T_GRUPOS_COMPRA SET FechaCompra = ?, Sigla = ?, Observaciones = ?, "
                                "vendedor = ? WHERE A_Grupos_Compra = ?"),
                 {c.fecha, c.sigla, c.observaciones, c.vendedor, c.id});
      // A new date: the animals it brought in, still in it, enter on it.
      if (c.fechaGuardada.isValid() && c.fecha.isValid() && c.fecha != c.fechaGuardada) {
        // Must be read before the DELETE below, which removes the old lines. With animals 10, 11
        // and 12 stored and 10, 12 and 15 in the edited list, 10 and 12 move; 11 is skipped as no
        // longer listed, and 15 is not in this result.
        const db::Snapshot guardadas = bd.snapshot(
            QStringLiteral("SELECT DISTINCT A_Fichas FROM T_EJEMPLARES_GRUPO_COMPRA WHERE A_Grupos_Compra = ? "
                           "AND A_Fichas IS NOT NULL ORDER BY A_Fichas"),
            {c.id});
        for (const auto& f : guardadas.filas()) {
          const qint32 ficha = f[0].toInt();
          if (std::none_of(lineas.begin(), lineas.end(), [&](const LineaCompra& l) { return l.idFicha == ficha; }))
            continue;
          mueveFechaAlta(ficha, c.fechaGuardada, c.fecha);
        }
      }
      // The lines are replaced, not updated. The idLinea read by LineasCompra is not written back,
      // so it should not be relied on across a save.
      bd.execute(QStringLiteral("DELETE FROM T_EJEMPLARES_GRUPO_COMPRA WHERE A_Grupos_Compra = ?"), {c.id});
    } else {
      id = bd.insert(QStringLiteral("T_GRUPOS_COMPRA"), {{"FechaCompra", c.fecha},
                                                         {"Sigla", c.sigla},
                                                         {"Observaciones", core::TextoONulo(c.observaciones)},
                                                         {"A_Ganaderias", ganaderia},
                                                         {"vendedor", c.vendedor}});
    }
    for (const LineaCompra& l : lineas) {
      // The animal's file has to exist first, since both the line and the register entry need its
      // key.
      const qint32 ficha = l.idFicha == -1 ? anadeAnimal(l, ganaderia, c.fecha) : l.idFicha;
      anadeLinea(id, ficha, l);
      if (apuntes) apunte(ficha, l, c.fecha, conActivacion);
    }
    // Uses the stored date, not the new one: entries of animals taken off the purchase were not
    // moved by the date change above and still carry the old day.
    for (qint32 k : borrados)
      bd.execute(QStringLiteral("DELETE FROM T_REGISTRO WHERE A_Fichas = ? AND Causa = 'COMPRA' AND "
                                "date(FechaAltaBaja) = ?"),
                 {k, db::fechaIso(c.fechaGuardada)});
  });
  return id;
}

// Checks, then deletes entries, animals, lines and the purchase row, in that order. The entries go
// before the animals, and both steps find their animals through the purchase's lines.
void BorraCompra(qint32 idCompra, bool apuntes, bool animales) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    const QVariant fecha =
        bd.scalar(QStringLiteral("SELECT date(FechaCompra) FROM T_GRUPOS_COMPRA WHERE A_Grupos_Compra = ?"), {idCompra});
    // With apuntes true, the bracket under NOT sets aside the COMPRA entries of the purchase's
    // day, which are about to go, so only other entries hold an animal back. With apuntes false
    // the bracket is false and its negation true, so one entry of whatever cause is enough.
    // Animals that another purchase lists are left out, because they stay.
    if (animales) {
      // An animal goes only with its entries in the book; those the user
      // chose to keep hold it back, and then nothing is deleted.
      const db::Snapshot conApuntes = bd.snapshot(
          QStringLiteral("SELECT DISTINCT F.Nombre, F.NumeroIdentificacion FROM T_EJEMPLARES_GRUPO_COMPRA L "
                         "JOIN T_FICHAS F ON F.A_Fichas = L.A_Fichas JOIN T_REGISTRO R ON R.A_Fichas = F.A_Fichas "
                         "WHERE L.A_Grupos_Compra = ? AND L.A_Fichas NOT IN (SELECT A_Fichas FROM "
                         "T_EJEMPLARES_GRUPO_COMPRA WHERE A_Grupos_Compra <> ? AND A_Fichas IS NOT NULL) "
                         "AND NOT (? AND R.Causa = 'COMPRA' AND date(R.FechaAltaBaja) = ?) ORDER BY F.A_Fichas"),
          {idCompra, idCompra, apuntes, fecha});
      if (!conApuntes.vacio()) {
        QStringList nombres;
        for (const auto& f : conApuntes.filas())
          nombres << core::NombreEjemplar(core::TextoDeValor(f[0]), core::TextoDeValor(f[1]));
        throw core::Rechazo(
            (apuntes ? QStringLiteral("Estos ejemplares tienen en el libro de registro otros apuntes además de los "
                                      "de la compra, y no se pueden eliminar sin ellos: ")
                     : QStringLiteral("Estos ejemplares tienen apuntes en el libro de registro, que ha decidido "
                                      "conservar, y no se pueden eliminar sin ellos: ")) +
            nombres.join(QStringLiteral(", ")) + QStringLiteral(".\nNo se ha borrado nada."));
      }
    }
    // Covers all animals of the purchase, also those that stay because another purchase lists
    // them.
    if (apuntes)
      bd.execute(QStringLiteral("DELETE FROM T_REGISTRO WHERE A_Fichas IN (SELECT A_Fichas FROM "
                                "T_EJEMPLARES_GRUPO_COMPRA WHERE A_Grupos_Compra = ?) AND Causa = 'COMPRA' AND "
                                "date(FechaAltaBaja) = ?"),
                 {idCompra, fecha});
    // The IS NOT NULL inside NOT IN is essential: in SQL a single null in that set makes the test
    // never true, and one line without animal in another purchase would keep all animals from
    // being selected.
    if (animales) {
      const db::Snapshot s = bd.snapshot(
          QStringLiteral("SELECT DISTINCT A_Fichas FROM T_EJEMPLARES_GRUPO_COMPRA WHERE A_Grupos_Compra = ? AND "
                         "A_Fichas NOT IN (SELECT A_Fichas FROM T_EJEMPLARES_GRUPO_COMPRA "
                         "WHERE A_Grupos_Compra <> ? AND A_Fichas IS NOT NULL) ORDER BY A_Fichas"),
          {idCompra, idCompra});
      for (const auto& f : s.filas()) animals::EliminaEjemplar(f[0].toInt());
    }
    // Only now can the lines go: both the entry deletion and the choice of animals read them.
    bd.execute(QStringLiteral("DELETE FROM T_EJEMPLARES_GRUPO_COMPRA WHERE A_Grupos_Compra = ?"), {idCompra});
    bd.execute(QStringLiteral("DELETE FROM T_GRUPOS_COMPRA WHERE A_Grupos_Compra = ?"), {idCompra});
  });
}

}  // namespace movements

namespace movements {

// Picks an ORDER BY text for the chosen order and appends it to a fixed query. The texts are
// constants of this function; the herd's key goes in as a bound value. The animal's key closes
// each order, so ties come out the same way each time.
db::Snapshot EjemplaresParaCompra(OrdenExistentes orden) {
  QString o;
  switch (orden) {
    case OrdenExistentes::Apertura:
      // Sorts as text, so among animals of equal sex and year number 10 comes before number 9. The
      // Numero order below compares by value and puts 9 first.
      o = QStringLiteral("(ifnull(F.Sexo, '') || ifnull(anioganadero(F.FechaNacimiento), '') || "
                         "CAST(CAST(val(ifnull(F.Numero, '0')) AS INTEGER) AS TEXT)) COLLATE BINARY");
      break;
    case OrdenExistentes::Crotal:
      // Orders by the last four characters of the identification, "8901" for "ES012345678901"; an
      // animal without one counts as "0".
      o = QStringLiteral("substr(ifnull(F.NumeroIdentificacion, '0'), -4) COLLATE BINARY, F.Nombre");
      break;
    case OrdenExistentes::FechaNacimiento:
      o = QStringLiteral("F.FechaNacimiento DESC");
      break;
    case OrdenExistentes::Nombre:
      o = QStringLiteral("F.Nombre");
      break;
    case OrdenExistentes::Numero:
      o = QStringLiteral("val(ifnull(F.Numero, '0'))");
      break;
  }
  // A null sigla makes the comparison null, so such animals are not listed. The CASE around each
  // parent's code gives null when there is no parent row, instead of a code built from empty
  // columns.
  return core::bd().snapshot(
      QStringLiteral("SELECT F.A_Fichas, F.Nombre, F.Sexo, F.Numero, F.NumeroIdentificacion, F.FechaNacimiento, "
                     "cg(F.Sigla, F.FechaNacimiento, F.Sexo, F.Numero, 1) AS CodGen, "
                     "CASE WHEN P.A_Fichas IS NULL THEN NULL ELSE cg(P.Sigla, P.FechaNacimiento, P.Sexo, P.Numero, 1) "
                     "END AS CODGENP, "
                     "CASE WHEN M.A_Fichas IS NULL THEN NULL ELSE cg(M.Sigla, M.FechaNacimiento, M.Sexo, M.Numero, 1) "
                     "END AS CODGENM "
                     "FROM T_FICHAS F LEFT JOIN T_FICHAS P ON F.A_Padre = P.A_Fichas "
                     "LEFT JOIN T_FICHAS M ON F.A_Madre = M.A_Fichas "
                     "WHERE F.Sigla <> (SELECT ifnull(Sigla, '') FROM T_GANADERIAS WHERE A_Ganaderias = ?) "
                     "AND F.FechaBaja IS NULL AND F.A_Ganaderias = ? ORDER BY ") +
          o + QStringLiteral(", F.A_Fichas"),
      {g::idGanaderia, g::idGanaderia});
}

// Works across all herds, not just the one in use; the WHERE leaves unmarked rows unwritten.
void LimpiaSelgen() { core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE selgen = 1")); }

// Turns 0 into 1 and 1 into 0, so a second call for the same animal undoes the first.
void MarcaSelgen(qint32 idFicha) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = NOT selgen WHERE A_Fichas = ?"), {idFicha});
}

}  // namespace movements
