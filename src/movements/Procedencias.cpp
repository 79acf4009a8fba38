/*
 * Runs the queries that list the farms, slaughterhouses and bullrings a movement can point to, and
 * holds the table that says which window and boxes take the picked row. The lists are read from
 * the database on each call, while the table is built once and shared. An opener is known by its
 * origen text; ReceptorDe turns that text into one entry of the table, using the caller's test
 * where two windows share it.
 */
#include "movements/Procedencias.h"

#include "core/Globales.h"

namespace movements {

// A farm whose Sigla is NULL drops out too, because length(NULL) is not 3. The left joins keep a
// farm without a town, with Localidad and idprovincia NULL.
db::Snapshot ListaExplotacionesMovimiento() {
  return core::bd().snapshot(QStringLiteral(
      "SELECT T_EXPLOTACIONES.*, CASE WHEN T_EXPLOTACIONES.Propia THEN 'Sí' ELSE 'No' END AS PropiaTexto, "
      "T_LOCALIDADES.Localidad, T_PROVINCIAS.idprovincia FROM (T_EXPLOTACIONES "
      "LEFT JOIN T_LOCALIDADES ON T_EXPLOTACIONES.A_Localidades = T_LOCALIDADES.A_Localidades) "
      "LEFT JOIN T_PROVINCIAS ON T_LOCALIDADES.A_Provincias = T_PROVINCIAS.A_Provincias "
      "WHERE length(T_EXPLOTACIONES.Sigla) = 3 ORDER BY T_EXPLOTACIONES.Propia DESC, T_EXPLOTACIONES.Nombre, "
      "T_EXPLOTACIONES.A_Explotaciones"));
}

namespace {

// The table name is pasted in at each %1, so pass only a fixed name, never typed text. The
// trailing 1 in the ORDER BY is the table's first column, which settles equal names.
db::Snapshot listaLugares(const QString& tabla) {
  return core::bd().snapshot(
      QStringLiteral("SELECT %1.*, T_LOCALIDADES.Localidad, T_PROVINCIAS.idprovincia FROM %1 "
                     "LEFT JOIN T_LOCALIDADES ON T_LOCALIDADES.A_Localidades = %1.A_LOCALIDADES "
                     "LEFT JOIN T_PROVINCIAS ON T_LOCALIDADES.A_Provincias = T_PROVINCIAS.A_Provincias "
                     "ORDER BY %1.NOMBRE, 1")
          .arg(tabla));
}

}  // namespace

db::Snapshot ListaMataderosMovimiento() { return listaLugares(QStringLiteral("T_MATADEROS")); }
db::Snapshot ListaPlazasMovimiento() { return listaLugares(QStringLiteral("T_PLAZAS")); }

// Order matters where an origen appears twice: ReceptorDe falls back on the earlier entry. The
// list is const and static, so pointers to its entries stay valid after the call.
const QList<Receptor>& Receptores() {
  // origen, window, any row, three texts, box, key, key for a slaughterhouse, farms list alone
  static const QList<Receptor> r = {
      {"Compra", "frmAnadirCompra", true, true, "txtProcedencia", nullptr, false, false},
      {"CompraExp", "frmAnadirCompra", false, false, "txtDestino", nullptr, false, true},
      {"Venta", "frmBajaVenta", true, true, "txtDestino", nullptr, false, false},
      {"Partos", "frmAnadirPartos", false, true, "txtDestino", nullptr, false, true},
      {"Alta General", "frmAltaEjemplar", true, true, "txtProcedencia", nullptr, false, false},
      {"Traslado", "frmAnadirTraslado", false, true, "Combo_EXPLOTA", "nExplotacion", false, true},
      // Its key becomes the animal's farm: farms only.
      {"Registro Reproductores", "frmRegistroReproductores", false, true, "txtProcedencia", "VG_A_Explotaciones",
       false, false},
      {"Editar Procedencia", "frmEditarRegistro", true, true, "txtProceDest", nullptr, false, false},
      {"Editar Explotacion", "frmEditarRegistro", true, false, "txtExplotacion", "idExplotaciones", true, false},
      {"MovimientoExpo", "frmAnadirMovimiento", true, false, "txtExplotacion", nullptr, false, false},
      {"MovimientoProcen", "frmAnadirMovimiento", true, true, "txtProceDest", nullptr, false, false},
      {"Encierro", "frmEncierroEjemplares", true, true, "txtDestino", nullptr, false, false},
      {"Lotes", "frmAnadirLote", false, false, "txtDestino", nullptr, false, false},
      {"BuscarLotes", "frmLotes", false, false, "txtDestinoBus", nullptr, false, false},
      {"Lidia", "frmLidiasGrandes2", true, true, "txtExplotDestino", "idExplotacionDest", false, false},
      {"LidiaMatadero", "frmLidiasGrandes2", true, false, "txtMatadero", nullptr, false, false},
      // The older bull window of the bullfight list.
      {"Lidia", "frmAnadirToroLidia", true, true, "txtDestino", nullptr, false, false},
      {"LidiaMatadero", "frmAnadirToroLidia", true, false, "txtMatadero", nullptr, false, false},
  };
  return r;
}

// For "Lidia", a test that accepts only frmAnadirToroLidia passes over the frmLidiasGrandes2 entry
// and returns the later one; a test that accepts neither gives frmLidiasGrandes2.
const Receptor* ReceptorDe(const QString& origen, const std::function<bool(const QString&)>& esReceptor) {
  const Receptor* primero = nullptr;
  for (const Receptor& r : Receptores()) {
    if (r.origen != origen) continue;
    // With no test given, the first match wins at once.
    if (!esReceptor || esReceptor(r.ventana)) return &r;
    if (!primero) primero = &r;
  }
  return primero;
}

}  // namespace movements
