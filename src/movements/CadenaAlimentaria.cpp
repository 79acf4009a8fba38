/*
 * Prepares and lays out the food-chain declaration around one work table, T_InformeSacrificios.
 * ReconstruyeInformeSacrificios fills it, the mark functions choose animals in it, and
 * PreparaImpresion cuts it down to the rows to print. From then on the table is the document: the
 * first sheet and the annex read it through LineasDocumento, while the second sheet uses the
 * declared data alone. CierraDocumento comes last, since it empties the table the pages are built
 * from. The page functions share Hoja, which keeps the current page and the height reached on it.
 */
#include "movements/CadenaAlimentaria.h"

#include "core/Globales.h"

namespace movements {

namespace {
db::Database& bd() { return core::bd(); }
// The same 11 stands as a literal in PrimeraHojaCadena and AnexoCadena; the three must change
// together, or rows would be repeated or lost between sheet and annex.
constexpr int kLineasPrimeraHoja = 11;
}  // namespace

// Any earlier list and its marks are lost. An animal without a farm counts as farm 0, so passing 0
// lists those. Identification number and birth date are copied into the list, so later edits to
// T_FICHAS don't reach those two columns until the next rebuild.
void ReconstruyeInformeSacrificios(qint32 codExplotacion) {
  bd().transaccion([&] {
    bd().execute(QStringLiteral("DELETE FROM T_InformeSacrificios"));
    bd().execute(QStringLiteral("INSERT INTO T_InformeSacrificios (A_Fichas, NIdentificacion, fnacimiento) "
                                "SELECT A_Fichas, ifnull(NumeroIdentificacion, ''), FechaNacimiento FROM T_FICHAS "
                                "WHERE informeSacrificio IS NULL AND Numero IS NOT NULL AND ifnull(A_Explotaciones, 0) = ? "
                                "AND A_Ganaderias = ? ORDER BY A_Fichas"),
                 {codExplotacion, g::idGanaderia});
  });
}

// The left joins keep rows that have no animal or no cause of leaving. Each order ends in I.rowid,
// so animals that tie on the chosen keys keep a fixed place between calls.
db::Snapshot ListaCadena(OrdenCadena orden) {
  QString o;
  switch (orden) {
    case OrdenCadena::Inicial:
      o = QStringLiteral("F.Sexo, F.FechaNacimiento, F.Numero");
      break;
    case OrdenCadena::Crotal:
      // Compares the last four characters as text: a number ending in 0457 comes before one ending
      // in 1203, whatever precedes those digits.
      o = QStringLiteral("substr(ifnull(F.NumeroIdentificacion, '0'), -4) COLLATE BINARY, F.Nombre");
      break;
    case OrdenCadena::Numero:
      o = QStringLiteral("val(ifnull(F.Numero, '0'))");
      break;
  }
  return bd().snapshot(
      QStringLiteral("SELECT I.rowid AS idFila, I.marca AS Marca, F.Sexo, F.Numero, F.FechaNacimiento AS FNacimiento, "
                     "F.FechaBaja, F.Nombre, F.NumeroIdentificacion, C.Descripcion AS Causa, I.A_Fichas, F.Sigla "
                     "FROM T_InformeSacrificios I LEFT JOIN T_FICHAS F ON I.A_Fichas = F.A_Fichas "
                     "LEFT JOIN T_CAUSABAJA C ON C.A_CausaBaja = F.A_CausaBaja ORDER BY ") +
      o + QStringLiteral(", I.rowid"));
}

// Flips the mark in SQL and reads it back, so the caller shows what is stored. It relies on marca
// holding 0 or 1, because NOT of a null stays null.
bool CambiaMarca(qint64 idFicha) {
  bd().execute(QStringLiteral("UPDATE T_InformeSacrificios SET marca = NOT marca WHERE A_Fichas = ?"), {idFicha});
  return bd().scalar(QStringLiteral("SELECT marca FROM T_InformeSacrificios WHERE A_Fichas = ?"), {idFicha}).toBool();
}

// Blank filler rows are skipped, so clearing the marks doesn't unmark them.
void MarcaTodos(bool marca) {
  bd().execute(QStringLiteral("UPDATE T_InformeSacrificios SET marca = ? WHERE A_Fichas IS NOT NULL"), {marca});
}

// Counts filler rows too once PreparaImpresion has added them; CuentaAnimalesDocumento is the
// count of real animals.
int CuentaMarcados() { return bd().scalar(QStringLiteral("SELECT count(*) FROM T_InformeSacrificios WHERE marca")).toInt(); }

bool PreparaImpresion() {
  const int marcados = CuentaMarcados();
  if (marcados == 0) return false;
  bd().transaccion([&] {
    // With 4 marked rows, i runs from 4 to 10 and adds 7 blanks, making 11; with 11 or more it
    // adds none. The blanks go in already marked, or the delete that follows would remove them.
    for (int i = marcados; i < kLineasPrimeraHoja; ++i)
      bd().execute(QStringLiteral("INSERT INTO T_InformeSacrificios (marca) VALUES (1)"));
    bd().execute(QStringLiteral("DELETE FROM T_InformeSacrificios WHERE NOT marca"));
  });
  return true;
}

// Takes every row of the list without looking at the marks, so PreparaImpresion must have dropped
// the unmarked ones. Blank rows sort last, which keeps the animals contiguous from row 0. The age
// is cut, not rounded: 800 days / 365 = 2.19 gives 2, and no birth date gives a null age.
// lineasAnimales reads the first three columns by position, so their order matters.
db::Snapshot LineasDocumento(const QDate& hoy) {
  return bd().snapshot(
      QStringLiteral("SELECT F.Numero AS numero, I.NIdentificacion, "
                     "CASE WHEN I.fnacimiento IS NULL THEN NULL "
                     "ELSE CAST((julianday(?) - julianday(I.fnacimiento)) / 365 AS INTEGER) END AS edad, I.A_Fichas "
                     "FROM T_InformeSacrificios I LEFT JOIN T_FICHAS F ON I.A_Fichas = F.A_Fichas "
                     "ORDER BY (F.A_Fichas IS NULL), substr(ifnull(I.NIdentificacion, ''), -4) COLLATE BINARY, "
                     "ifnull(I.A_Fichas, 2147483647), I.rowid"),
      {db::fechaIso(hoy)});
}

int CuentaAnimalesDocumento() {
  return bd().scalar(QStringLiteral("SELECT count(*) FROM T_InformeSacrificios WHERE A_Fichas IS NOT NULL")).toInt();
}

// Without `estampar` the list is just emptied and its animals can appear again in the next
// rebuild, which takes only those with no stamp. The stamping has to run before the delete because
// it finds its animals through the list.
void CierraDocumento(bool estampar, const QDate& fecha) {
  bd().transaccion([&] {
    if (estampar)
      bd().execute(QStringLiteral("UPDATE T_FICHAS SET informeSacrificio = ? WHERE informeSacrificio IS NULL AND "
                                  "A_Fichas IN (SELECT A_Fichas FROM T_InformeSacrificios WHERE A_Fichas IS NOT NULL)"),
                   {db::fechaIso(fecha)});
    bd().execute(QStringLiteral("DELETE FROM T_InformeSacrificios"));
  });
}

}  // namespace movements

#include "core/Mensajes.h"
#include "core/Utilidades.h"

namespace movements {

namespace {

using informe::mm;

// Writing position within a document. p is a pointer because lineasAnimales moves it to a new page
// when the rows reach the bottom.
struct Hoja {
  informe::Documento& doc;
  informe::Pagina* p;
  double y = mm(15);
  // Leaves y alone, so several cells can be placed side by side on one row; the caller moves down.
  // Empty text is measured as a space to keep the height of a line.
  void texto(double x, double ancho, const QString& t, const informe::Fuente& f = {}, bool ajustar = true) {
    informe::Elemento e;
    e.rect = QRectF(x, y, ancho, informe::alto(t.isEmpty() ? QStringLiteral(" ") : t, f, ajustar ? ancho : 0));
    e.texto = t;
    e.fuente = f;
    e.ajustar = ajustar;
    p->elementos << e;
  }
  // Measures with the same 180 mm width that texto wraps to, so y moves past all the wrapped lines
  // plus a 1.5 mm gap.
  void linea(const QString& t, const informe::Fuente& f = {}) {
    texto(mm(15), mm(180), t, f);
    y += informe::alto(t.isEmpty() ? QStringLiteral(" ") : t, f, mm(180)) + mm(1.5);
  }
  // A question with its boxes: "X" in the chosen one.
  void pregunta(const QString& t, const QStringList& opciones, int marcada) {
    // With options SI and NO and marcada 1 the second line reads "[ ] SI    [X] NO". An index
    // outside the list, such as -1, leaves every box empty.
    linea(t);
    QString s;
    for (int i = 0; i < opciones.size(); ++i)
      s += QStringLiteral("[%1] %2    ").arg(i == marcada ? QStringLiteral("X") : QStringLiteral(" "), opciones[i]);
    linea(s.trimmed());
  }
};

informe::Fuente negrita(double pt = 10) { return informe::Fuente().tam(pt).bold(); }

// Prints rows from `desde` up to but not including `hasta`, stopping early if the snapshot is
// shorter.
void lineasAnimales(Hoja& h, const db::Snapshot& l, int desde, int hasta) {
  h.texto(mm(15), mm(30), QStringLiteral("Número"), negrita());
  h.texto(mm(50), mm(70), QStringLiteral("Nº Identificación"), negrita());
  h.texto(mm(125), mm(30), QStringLiteral("Edad"), negrita());
  h.y += mm(6);
  for (int i = desde; i < hasta && i < l.recordCount(); ++i) {
    // A continuation page starts at 15 mm without repeating the headings. At 6 mm a row it takes
    // 44 rows, the last at 273 mm; the next would fall at 279 and opens another page.
    if (h.y > mm(275)) {
      h.p = &h.doc.nueva();
      h.y = mm(15);
    }
    const auto& f = l.filas()[i];
    h.texto(mm(15), mm(30), core::TextoDeValor(f[0]));
    h.texto(mm(50), mm(70), core::TextoDeValor(f[1]));
    h.texto(mm(125), mm(30), core::TextoDeValor(f[2]));
    h.y += mm(6);
  }
}

}  // namespace

// Fills only the four herd fields of d, so it must run before the sheets are built: the first
// prints all four and the second signs with representante.
void DatosGanaderiaCadena(DatosDeclaracionOperador& d) {
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT Nombre, Representante, Telefono1, Telefono2 FROM T_GANADERIAS WHERE A_Ganaderias = ?"),
      {g::idGanaderia});
  d.nombreGanaderia = core::LeeCampo(s, QStringLiteral("Nombre"));
  d.representante = core::LeeCampo(s, QStringLiteral("Representante"));
  d.telefono1 = core::LeeCampo(s, QStringLiteral("Telefono1"));
  d.telefono2 = core::LeeCampo(s, QStringLiteral("Telefono2"));
}

informe::Documento PrimeraHojaCadena(const DatosDeclaracionOperador& d, const QDate& hoy) {
  informe::Documento doc(QStringLiteral("Información de la cadena alimentaria"));
  Hoja h{doc, &doc.nueva()};
  h.linea(QStringLiteral("DECLARACIÓN DEL OPERADOR DE LA EXPLOTACIÓN GANADERA"), negrita(13));
  h.linea(QStringLiteral("Explotación (REGA): ") + d.codRega);
  h.linea(QStringLiteral("Titular: ") + d.nombreGanaderia + QStringLiteral("    Representante: ") + d.representante);
  h.linea(QStringLiteral("Teléfonos: ") + d.telefono1 + QStringLiteral("  ") + d.telefono2);
  h.linea(QStringLiteral("A.3 Documento de traslado: Nº REMO ") + d.numRemo + QStringLiteral("   Fecha de emisión: ") +
          d.FEmision);
  // Here and in the other questions the second argument of the choice is the box index: true marks
  // the first option, false the second.
  h.pregunta(QStringLiteral("A.4 Lugar de permanencia de los animales durante los últimos 30 días:"),
             {QStringLiteral("la misma"), QStringLiteral("Otra(s) explotación(es)")}, d.misma ? 0 : 1);
  h.pregunta(QStringLiteral("Se adjunta el listado firmado de los números de identificación:"),
             {QStringLiteral("SI"), QStringLiteral("NO")}, d.listado ? 0 : 1);
  h.y += mm(2);
  const db::Snapshot l = LineasDocumento(hoy);
  lineasAnimales(h, l, 0, 11);
  // Counts the whole document, not this sheet: with 30 animals, 11 are listed here and 19 in the
  // annex, and the line says thirty in words.
  const int n = CuentaAnimalesDocumento();
  h.linea(QStringLiteral("Número de animales: ") + core::DameNumeroEnLetras(n), negrita());
  h.linea(QStringLiteral("Documento REMO: ") + d.numRemo);
  h.pregunta(QStringLiteral("C.1 Los animales han sido objeto de una revisión general"),
             {QStringLiteral("SI"), QStringLiteral("NO")}, d.Revision ? 0 : 1);
  h.pregunta(QStringLiteral("Anomalías de interés en su estado de salud"), {QStringLiteral("SI"), QStringLiteral("NO")},
             d.anomalias ? 0 : 1);
  h.linea(QStringLiteral("Sintomatología: ") + d.sintoAnomalias);
  h.pregunta(QStringLiteral("C.2 Tratamientos en los últimos 30 días"), {QStringLiteral("SI"), QStringLiteral("NO")},
             d.enviados ? 0 : 1);
  return doc;
}

informe::Documento SegundaHojaCadena(const DatosDeclaracionOperador& d, const QDate& fecha) {
  informe::Documento doc(QStringLiteral("Información de la cadena alimentaria"));
  Hoja h{doc, &doc.nueva()};
  const QStringList sn = {QStringLiteral("SI"), QStringLiteral("NO")};
  h.linea(QStringLiteral("D.1 Calificación o estatuto de la explotación: ") + d.Calificacion);
  h.pregunta(QStringLiteral("D.2 Alteraciones relevantes en las últimas 48 horas"), sn, d.estadoSanitario ? 0 : 1);
  h.linea(QStringLiteral("Sintomatología: ") + d.sintoSanitario);
  h.pregunta(QStringLiteral("D.3 Diagnóstico veterinario en los 12 meses anteriores"), sn, d.diagnostico ? 0 : 1);
  h.linea(QStringLiteral("Enfermedades: ") + d.enfermedadesDiagnostico);
  const QStringList tres = {QStringLiteral("Sin resultados"), QStringLiteral("Negativos"), QStringLiteral("Positivos")};
  // Turns the stored answer into a box index. The "no results" code differs per question and is
  // passed in; the other two are shared. "SiPositivo" gives 2, and an unknown or empty answer
  // gives -1, leaving the three boxes blank.
  auto modo = [](const QString& m, const QString& no) {
    return m == no ? 0 : m == QLatin1String("SiNegativo") ? 1 : m == QLatin1String("SiPositivo") ? 2 : -1;
  };
  h.pregunta(QStringLiteral("D.4.1 Análisis para la vigilancia y control de las zoonosis"), tres,
             modo(d.modoVigilancia, QStringLiteral("NoVigilancia")));
  h.linea(QStringLiteral("Fechas negativos: ") + d.fechasNegativos);
  h.linea(QStringLiteral("Positivos: ") + d.positivoVigilancia);
  h.pregunta(QStringLiteral("D.4.2 Análisis para investigación de residuos"), tres,
             modo(d.modoResiduos, QStringLiteral("NoResiduos")));
  h.linea(QStringLiteral("Negativos: ") + d.fechasResiduos);
  h.linea(QStringLiteral("Positivos: ") + d.positivoResiduos);
  h.pregunta(QStringLiteral("D.5 Hallazgos notificados desde un matadero"), sn, d.hallazgos ? 0 : 1);
  h.pregunta(QStringLiteral("D.6 Programas de control o vigilancia"), sn, d.participantes ? 0 : 1);
  h.linea(d.enfermedadesParticipantes);
  h.pregunta(QStringLiteral("D.7 Datos de producción"), sn, d.produccion ? 0 : 1);
  h.linea(d.enfermedadesProduccion);
  h.linea(QStringLiteral("D.8 Veterinario: ") + d.nombreVeterinario + QStringLiteral(", ") + d.direccionVeterinario);
  h.pregunta(QStringLiteral("D.9 Medidas suplementarias"), sn, d.medidas ? 0 : 1);
  h.linea(QStringLiteral("Fecha prevista de salida de los animales: ") + d.fechaSalida);
  h.linea(QStringLiteral("En ") + d.Sitio + QStringLiteral(", a ") + fecha.toString(QStringLiteral("dd/MM/yyyy")));
  h.linea(QStringLiteral("Firmado: ") + d.representante);
  return doc;
}

informe::Documento AnexoCadena(const DatosDeclaracionOperador& d, const QDate& hoy) {
  informe::Documento doc(QStringLiteral("Anexo"));
  Hoja h{doc, &doc.nueva()};
  h.linea(QStringLiteral("ANEXO - Documento: ") + d.numRemo, negrita(12));
  const db::Snapshot l = LineasDocumento(hoy);
  // Continues where the first sheet stopped: 14 animals give rows 11 to 13. With 11 animals or
  // fewer the range is empty and only the title and headings are printed.
  lineasAnimales(h, l, 11, CuentaAnimalesDocumento());
  return doc;
}

}  // namespace movements
