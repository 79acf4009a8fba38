/*
 * Builds reports on the animals from fields and conditions picked by the user, and shows them in
 * preview windows. A fixed catalogue ties the keys of T_INFORMES to SQL expressions and types;
 * DescripcionGenerador checks the picked keys and typed conditions against it and returns a
 * description or an error text. The generator window gathers the choices and passes a valid
 * description to frmInformeFicha, which produces the document. Columns travel as catalogue keys
 * kept in the list items, while conditions travel as captions and are turned back into keys at the
 * last moment. Two more viewers print fixed reports that do not use the catalogue.
 */
#include "reports/Generador.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/FechaTecleada.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/Numeros.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/InformeEnLote.h"
#include "ui/OrdenTabulador.h"

namespace reports {

namespace {

using Tipo = informe::CampoCatalogo::Tipo;

// The width of a field in the report per unit of its TAMANO: as wide as
// the chosen fields allow on a landscape page, up to kMmPorUnidadMax.
constexpr double kMmPorUnidad = 1.3;
// The cap keeps a report of few fields from being stretched over the page: a single field of 15
// units gets 33 mm, not the whole 267.
constexpr double kMmPorUnidadMax = 2.2;
constexpr double kAnchoApaisadoMm = 267;

// One row of the fixed field list. The expression is SQL over the joins of CatalogoGenerador, so a
// table or alias named in it has to appear there.
struct Entrada {
  int clave;  // A_INFORMES
  const char* titulo;
  const char* expresion;
  Tipo tipo;
  int tamano;  // TAMANO of its T_INFORMES row
};

// Keep in step with the T_INFORMES rows shipped with the database.
const Entrada kCampos[] = {
    {1, "CG", "cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero)", Tipo::Texto, 15},
    {2, "Nombre", "T_FICHAS.Nombre", Tipo::Texto, 30},
    {3, "Sexo", "T_FICHAS.Sexo", Tipo::Texto, 5},
    {4, "Fecha de nacimiento", "T_FICHAS.FechaNacimiento", Tipo::Fecha, 12},
    {5, "Año ganadero", "anioganadero(T_FICHAS.FechaNacimiento)", Tipo::Numero, 8},
    {6, "Número", "T_FICHAS.Numero", Tipo::Texto, 8},
    {7, "Número de identificación", "T_FICHAS.NumeroIdentificacion", Tipo::Texto, 16},
    {8, "Crotal", "T_FICHAS.NumeroCrotal", Tipo::Texto, 12},
    {9, "CG del padre", "cg(t_padres.Sigla, t_padres.FechaNacimiento, t_padres.Sexo, t_padres.Numero)", Tipo::Texto,
     15},
    {10, "CG de la madre", "cg(t_madres.Sigla, t_madres.FechaNacimiento, t_madres.Sexo, t_madres.Numero)",
     Tipo::Texto, 15},
    {11, "Destino", "T_DESTINOS.Descripcion", Tipo::Texto, 15},
    {12, "Fecha de baja", "T_FICHAS.FechaBaja", Tipo::Fecha, 12},
    {13, "Causa de baja", "T_CAUSABAJA.Descripcion", Tipo::Texto, 20},
    {14, "Fecha de destete", "T_FICHAS.FechaDestete", Tipo::Fecha, 12},
    {15, "Tentado", "T_FICHAS.Tentado", Tipo::SiNo, 8},
    {16, "Sigla", "T_FICHAS.Sigla", Tipo::Texto, 6},
};

// DescripcionGenerador compares these wordings literally, and the window shows them in its boxes.
// A wording changed here alone would be refused there as an invalid operator.
const char* const kOperadores[] = {"mayor que", "menor que", "igual que", "entre", "diferente"};

// The value typed for a field, by its type; nothing when it does not read
// (`porque` then says why, for a date).
std::optional<QVariant> leeValor(const informe::CampoCatalogo& c, const QString& texto, QString* porque = nullptr) {
  // The trimmed copy serves the emptiness test and the typed readings; a text field gets the value
  // exactly as written, outer blanks included.
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  switch (c.tipo) {
    case Tipo::Texto: return QVariant(texto);
    case Tipo::Numero:
      if (const auto v = numeros::Lee(t)) return QVariant(*v);
      return std::nullopt;
    case Tipo::Fecha: {
      // as every date box reads it: two-digit years, no separators
      const core::FechaTecleada f = core::LeeFechaTecleada(t);
      if (f.fecha.isValid()) return QVariant(f.fecha);
      if (porque) *porque = f.error;
      return std::nullopt;
    }
    // Accepts sí, si and no in upper or lower case and yields a boolean; other words are refused.
    case Tipo::SiNo: {
      const QString s = t.toLower();
      if (s == QStringLiteral("sí") || s == QLatin1String("si")) return QVariant(true);
      if (s == QLatin1String("no")) return QVariant(false);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// A page header: the title centred.
std::function<void(informe::Redactor&)> cabecera(const QString& titulo) {
  // The title is captured by copy because the returned function is called after this one has
  // ended. It moves the cursor 10 mm down, 2 more than the title's box.
  return [titulo](informe::Redactor& c) {
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), informe::mm(8)), titulo, informe::Fuente().tam(14).bold(),
            Qt::AlignHCenter | Qt::AlignTop);
    c.y += informe::mm(10);
  };
}

QString comillas(const QString& s) { return QStringLiteral("«") + s + QStringLiteral("»"); }

}  // namespace

// The catalogue is built on the first call and kept until the program ends, so pointers obtained
// from its campo() can be held while a description is being checked. The language makes concurrent
// first calls wait for the one that builds it.
const informe::Catalogo& CatalogoGenerador() {
  static const informe::Catalogo c = [] {
    informe::Catalogo cat;
    // Parents are further copies of T_FICHAS under the aliases that the field expressions use. The
    // LEFT JOINs keep animals without a known parent, destination or cause of leaving.
    cat.origen = QStringLiteral(
        "T_FICHAS LEFT JOIN T_FICHAS AS t_padres ON T_FICHAS.A_Padre = t_padres.A_Fichas "
        "LEFT JOIN T_FICHAS AS t_madres ON T_FICHAS.A_Madre = t_madres.A_Fichas "
        "LEFT JOIN T_DESTINOS ON T_FICHAS.A_Destinos = T_DESTINOS.A_Destinos "
        "LEFT JOIN T_CAUSABAJA ON T_FICHAS.A_CausaBaja = T_CAUSABAJA.A_CausaBaja");
    cat.condicionFija = QStringLiteral("T_FICHAS.A_Fichas <> 1");
    for (const Entrada& e : kCampos) {
      informe::CampoCatalogo campo;
      // The number of the T_INFORMES row becomes a text key; pasaTabla looks the row up by the
      // same text, and a mismatch would hide the field from the window.
      campo.clave = QString::number(e.clave);
      campo.titulo = QString::fromUtf8(e.titulo);
      campo.expresion = QString::fromLatin1(e.expresion);
      campo.tipo = e.tipo;
      // A first width, such as 39 mm for the 30 units of Nombre. DescripcionGenerador divides by
      // the same constant to get the units back, so both must use kMmPorUnidad.
      campo.anchoMm = e.tamano * kMmPorUnidad;
      campo.alineacion = e.tipo == Tipo::Numero ? Qt::AlignRight : Qt::AlignLeft;
      cat.campos << campo;
    }
    return cat;
  }();
  return c;
}

QStringList OperadoresGenerador() {
  QStringList l;
  for (const char* o : kOperadores) l << QString::fromLatin1(o);
  return l;
}

// Stops at the first problem and returns with error set and the description half filled, so the
// caller has to look at error before using it. Columns are settled first, then the order, then the
// conditions, and the finished description is checked as a whole.
Generado DescripcionGenerador(const QStringList& campos, const QVector<CriterioGenerador>& criterios) {
  const informe::Catalogo& cat = CatalogoGenerador();
  Generado g;
  informe::DescripcionInforme& d = g.descripcion;
  d.titulo = QStringLiteral("Informe de Fichas");
  d.apaisado = true;
  double unidades = 0;
  for (const QString& c : campos) {
    const informe::CampoCatalogo* campo = cat.campo(c);
    if (!campo) {
      g.error = QStringLiteral("El campo ") + comillas(c) + QStringLiteral(" no es un campo del generador.");
      return g;
    }
    // The width stays 0 until the sum of the units is known and the loop after this one sets it.
    d.columnas.append({c, QString(), 0});
    unidades += campo->anchoMm / kMmPorUnidad;
  }
  // For CG, Nombre and Sexo the units are 15 + 30 + 5 = 50; 267 / 50 is 5.34, so the cap of 2.2
  // applies and the columns get 33, 66 and 11 mm. The sixteen fields together make 209 units, and
  // about 1.28 mm per unit fills the 267 mm. Without fields the sum is 0, and the test avoids
  // dividing by it.
  const double factor = unidades > 0 ? std::min(kMmPorUnidadMax, kAnchoApaisadoMm / unidades) : kMmPorUnidad;
  // campo() needs no null test here, since the loop above has already returned on an unknown key.
  for (informe::ColumnaUsuario& c : d.columnas) c.anchoMm = cat.campo(c.campo)->anchoMm / kMmPorUnidad * factor;
  // This has to come before the order is set, which takes the first column and would fail on an
  // empty list.
  if (d.columnas.isEmpty()) {
    g.error = QStringLiteral("Elija al menos un campo para el informe.");
    return g;
  }
  // The first field chosen also decides the order of the rows.
  d.orden.append({d.columnas.first().campo, false});
  for (const CriterioGenerador& k : criterios) {
    // A criterion with neither field nor caption is an unused box and is skipped. One with a
    // caption but no field goes on, so that the next test can name the caption in its message.
    if (k.campo.isEmpty() && k.nombre.isEmpty()) continue;
    const informe::CampoCatalogo* campo = cat.campo(k.campo);
    if (!campo) {
      g.error = QStringLiteral("El campo ") + comillas(k.nombre.isEmpty() ? k.campo : k.nombre) +
                QStringLiteral(" no es un campo del generador.");
      return g;
    }
    const QString nombre = comillas(campo->titulo);
    if (k.operador.isEmpty()) {
      g.error = QStringLiteral("Falta el operador de la condición sobre ") + nombre + QStringLiteral(".");
      return g;
    }
    if (k.valor.trimmed().isEmpty()) {
      g.error = QStringLiteral("Falta el valor de la condición sobre ") + nombre + QStringLiteral(".");
      return g;
    }
    QStringList textos{k.valor};
    if (k.operador == QLatin1String("entre")) {
      // The separator is a lower-case y with a blank on both sides: «10 y 20» gives two parts,
      // «10y20» one and «1 y 2 y 3» three, and just the first is accepted. A text bound can
      // therefore not contain « y » itself.
      textos = k.valor.split(QStringLiteral(" y "));
      if (textos.size() != 2 || textos[0].trimmed().isEmpty() || textos[1].trimmed().isEmpty()) {
        g.error = QStringLiteral("La condición «entre» sobre ") + nombre +
                  QStringLiteral(" necesita dos valores separados por « y », como en «10 y 20».");
        return g;
      }
    }
    QVector<QVariant> valores;
    for (const QString& t : textos) {
      QString porque;
      // For a date the reader also gives its own reason, which is added after the general message.
      const auto v = leeValor(*campo, t, &porque);
      if (!v) {
        g.error = QStringLiteral("El valor ") + comillas(t.trimmed()) + QStringLiteral(" no es válido para ") +
                  nombre + QStringLiteral(".");
        if (!porque.isEmpty()) g.error += QLatin1Char(' ') + porque;
        return g;
      }
      valores << *v;
    }
    using Op = informe::Operador;
    if (k.operador == QLatin1String("entre")) {
      // Both ends belong to the range: «10 y 20» becomes at least 10 and at most 20. The bounds
      // are used as typed and are not swapped when the larger comes first.
      d.filtros.append({campo->clave, Op::MayorOIgual, valores[0]});
      d.filtros.append({campo->clave, Op::MenorOIgual, valores[1]});
      continue;
    }
    // EsNulo stands here for an operator that was not recognised and leads to the error below. A
    // real test for null could not be added to this chain without choosing another marker.
    const Op op = k.operador == QLatin1String("mayor que")   ? Op::Mayor
                  : k.operador == QLatin1String("menor que") ? Op::Menor
                  : k.operador == QLatin1String("igual que") ? Op::Igual
                  : k.operador == QLatin1String("diferente") ? Op::Distinto
                                                             : Op::EsNulo;
    if (op == Op::EsNulo) {
      g.error = QStringLiteral("El operador ") + comillas(k.operador) + QStringLiteral(" no es válido.");
      return g;
    }
    d.filtros.append({campo->clave, op, valores[0]});
  }
  // The checks above look at one field or condition at a time; this one sees the whole
  // description, and its reason is passed on as the error.
  const QString motivo = informe::valida(d, cat);
  if (!motivo.isEmpty()) g.error = motivo;
  return g;
}

// Reading and layout get the same catalogue and description, so that the rows read match the
// columns printed. The description should come from DescripcionGenerador with an empty error.
informe::Documento DocumentoGenerador(db::Database& bd, const informe::DescripcionInforme& d) {
  const informe::Catalogo& cat = CatalogoGenerador();
  return informe::documento(cat, d, informe::lee(bd, cat, d));
}

informe::Documento DocumentoConsultaAhora(db::Database& bd) {
  using informe::mm;
  informe::Documento d(QStringLiteral("Puntuaciones"), true);
  informe::Redactor r(d, cabecera(QStringLiteral("Puntuaciones")));
  // The rows are sorted by apartado first because the table is grouped on it; unsorted rows would
  // break a group into pieces. Within an apartado the highest d1 comes first.
  const db::Snapshot s = bd.snapshot(QStringLiteral(
      "SELECT apartado, puntuacion, d1, d2, d3 FROM CONSULTAAHORA ORDER BY apartado, d1 DESC"));
  informe::OpcionesTabla o;
  informe::Grupo g;
  g.campo = QStringLiteral("apartado");
  g.textoTotal.clear();
  g.columnaExcel = QStringLiteral("Apartado");
  o.grupos = {g};
  const QVector<informe::Columna> columnas = {
      {QStringLiteral("Puntuación"), mm(30), Qt::AlignLeft, QStringLiteral("puntuacion")},
      {QStringLiteral("D1"), mm(25), Qt::AlignRight, QStringLiteral("d1"), false, 2},
      {QStringLiteral("D2"), mm(25), Qt::AlignRight, QStringLiteral("d2"), false, 2},
      {QStringLiteral("D3"), mm(25), Qt::AlignRight, QStringLiteral("d3"), false, 2}};
  informe::tabla(r, s, columnas, o);
  r.termina();
  return d;
}

// Returns a row per tienta score, so an animal with three scores appears three times and one
// without scores not at all. A missing parent gives an empty code, not one made from nulls.
// Sorting by A_Fichas after the code keeps the rows of two animals with the same code from mixing.
db::Snapshot FilasGenerador(db::Database& bd) {
  // The codes: sigla, two-digit cattle year, sex and the number as stored.
  return bd.snapshot(QStringLiteral(
      "SELECT cg(f.Sigla, f.FechaNacimiento, f.Sexo, f.Numero, 7) AS CodGen, f.Nombre, f.FechaNacimiento, "
      "f.FechaDestete, f.FechaBaja, f.NumeroCrotal, "
      "CASE WHEN p.A_Fichas IS NULL THEN '' ELSE cg(p.Sigla, p.FechaNacimiento, p.Sexo, p.Numero, 7) END "
      "AS CodGenPadre, "
      "CASE WHEN m.A_Fichas IS NULL THEN '' ELSE cg(m.Sigla, m.FechaNacimiento, m.Sexo, m.Numero, 7) END "
      "AS CodGenMadre, n.Apartado, n.Puntuacion "
      "FROM T_FICHAS AS f INNER JOIN T_NOTAS_TIENTA AS n ON n.A_Fichas = f.A_Fichas "
      "LEFT JOIN T_FICHAS AS p ON f.A_Padre = p.A_Fichas LEFT JOIN T_FICHAS AS m ON f.A_Madre = m.A_Fichas "
      "ORDER BY CodGen, f.A_Fichas, n.A_Notas_Calificaciones"));
}

informe::Documento DocumentoTientasGenerador(db::Database& bd) {
  using informe::mm;
  informe::Documento d(QStringLiteral("Datos genealógicos y puntuaciones de tienta"), true);
  informe::Redactor r(d, cabecera(QStringLiteral("Puntuaciones de tienta")));
  const db::Snapshot s = FilasGenerador(bd);
  informe::OpcionesTabla o;
  informe::Grupo g;
  g.campo = QStringLiteral("CodGen");
  // The heading shows the name beside the code, while the grouping goes by the code alone.
  g.titulo = [](const db::Snapshot& s) {
    return s.campo(QStringLiteral("CodGen")).toString() + QStringLiteral("   ") +
           s.campo(QStringLiteral("Nombre")).toString();
  };
  g.textoTotal.clear();
  g.columnaExcel = QStringLiteral("Código");
  o.grupos = {g};
  o.cuerpo = informe::Fuente().tam(8);
  // The widths add up to 247 mm, which leaves 20 of the 267 mm that the generator counts on for a
  // landscape page. A wider column has to stay within that margin.
  const QVector<informe::Columna> columnas = {
      {QStringLiteral("Nacimiento"), mm(24), Qt::AlignLeft, QStringLiteral("FechaNacimiento")},
      {QStringLiteral("Destete"), mm(24), Qt::AlignLeft, QStringLiteral("FechaDestete")},
      {QStringLiteral("Baja"), mm(24), Qt::AlignLeft, QStringLiteral("FechaBaja")},
      {QStringLiteral("Crotal"), mm(30), Qt::AlignLeft, QStringLiteral("NumeroCrotal")},
      {QStringLiteral("Padre"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenPadre")},
      {QStringLiteral("Madre"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenMadre")},
      {QStringLiteral("Apartado"), mm(60), Qt::AlignLeft, QStringLiteral("Apartado")},
      {QStringLiteral("Puntuación"), mm(25), Qt::AlignRight, QStringLiteral("Puntuacion")}};
  informe::tabla(r, s, columnas, o);
  r.termina();
  return d;
}

}  // namespace reports

// ---- The generator window ----

frmGeneradorInforme::frmGeneradorInforme(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmGeneradorInforme"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto lista = [this](const char* nombre) {
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromLatin1(nombre));
    // The six lists share the window's eventFilter, which handles the space bar and swaps the
    // buttons as the focus moves.
    l->installEventFilter(this);
    return l;
  };
  lstTablasOrigen = lista("lstTablasOrigen");
  lstTablasDestino = lista("lstTablasDestino");
  lstCamposOrigen = lista("lstCamposOrigen");
  lstCamposDestino = lista("lstCamposDestino");
  lstCamposCondicionOrigen = lista("lstCamposCondicionOrigen");
  lstcamposCondicionDestino = lista("lstcamposCondicionDestino");
  auto boton = [this](const char* nombre, const QString& texto) { return ui::Boton(nombre, texto, this); };
  const QString pasa = QStringLiteral("-->>");
  cmdPasarTablas = boton("cmdPasarTablas", pasa);
  cmdEliminaTablaDestino = boton("cmdEliminaTablaDestino", QStringLiteral("<<--"));
  cmdPasarCampos = boton("cmdPasarCampos", pasa);
  cmdEliminaCampos = boton("cmdEliminaCampos", QStringLiteral("<<--"));
  cmdPasarCamposCondicion = boton("cmdPasarCamposCondicion", pasa);
  cmdEliminaCondiciones = boton("cmdEliminaCondiciones", QStringLiteral("<<--"));
  cmdPasarACriterios = boton("cmdPasarACriterios", pasa);
  cmdPreview = boton("cmdPreview", QStringLiteral("Vista Preliminar"));
  // A remove button shares its column with the matching add button, and one of the two is shown at
  // a time. The window starts with the add buttons; eventFilter does the swapping.
  for (QPushButton* b : {cmdEliminaTablaDestino, cmdEliminaCampos, cmdEliminaCondiciones}) b->hide();
  txtEspacioDisponible = ui::Caja("txtEspacioDisponible", 0, this);
  txtEspacioDisponible->setReadOnly(true);
  // The object names count from 1 to 3, the arrays from 0 to 2. The same index joins caption,
  // operator and value into one condition.
  for (int i = 0; i < 3; ++i) {
    txtCriterio[i] = ui::Caja(QStringLiteral("txtCriterio%1").arg(i + 1).toLatin1().constData(), 0, this);
    cmbCriterio[i] = new QComboBox(this);
    cmbCriterio[i]->setObjectName(QStringLiteral("cmbCriterio%1").arg(i + 1));
    // The blank first entry means that no operator has been picked yet; DescripcionGenerador
    // reports it if the row has a field.
    cmbCriterio[i]->addItems(QStringList{QString()} + reports::OperadoresGenerador());
    txtCondicion[i] = ui::Caja(QStringLiteral("txtCondicion%1").arg(i + 1).toLatin1().constData(), 0, this);
  }
  auto paso = [this](const QString& texto) {
    auto* l = new QLabel(texto, this);
    l->setWordWrap(true);
    return l;
  };
  auto* raiz = new QVBoxLayout(this);
  auto* titulo = new QLabel(QStringLiteral("Generador de Informes"), this);
  QFont f = titulo->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  titulo->setFont(f);
  raiz->addWidget(titulo);
  // Lays out one step: source list, the two buttons between stretches so that they stay in the
  // middle, and destination list. The row is returned so that step 3 can add its extra button at
  // the end.
  auto fila = [&](QListWidget* a, QPushButton* p, QPushButton* e, QListWidget* b) {
    auto* h = new QHBoxLayout;
    h->addWidget(a, 1);
    auto* v = new QVBoxLayout;
    v->addStretch();
    v->addWidget(p);
    v->addWidget(e);
    v->addStretch();
    h->addLayout(v);
    h->addWidget(b, 1);
    return h;
  };
  raiz->addWidget(paso(QStringLiteral("Paso 1: Seleccione las tablas de las que desea mostrar datos")));
  raiz->addLayout(fila(lstTablasOrigen, cmdPasarTablas, cmdEliminaTablaDestino, lstTablasDestino), 1);
  raiz->addWidget(paso(QStringLiteral("Paso 2 : Seleccione los campos que desea Mostrar en el orden adecuado")));
  raiz->addLayout(fila(lstCamposOrigen, cmdPasarCampos, cmdEliminaCampos, lstCamposDestino), 2);
  auto* espacio = new QHBoxLayout;
  espacio->addStretch();
  espacio->addWidget(new QLabel(QStringLiteral("Espacio Disponible"), this));
  espacio->addWidget(txtEspacioDisponible);
  raiz->addLayout(espacio);
  raiz->addWidget(paso(
      QStringLiteral("Paso 3 : Selecciones los campos para los cuales establecera una condicion. Maximo tres campos")));
  auto* f3 = fila(lstCamposCondicionOrigen, cmdPasarCamposCondicion, cmdEliminaCondiciones, lstcamposCondicionDestino);
  f3->addWidget(cmdPasarACriterios);
  raiz->addLayout(f3, 1);
  raiz->addWidget(paso(QStringLiteral("Paso 4 : Establecer condiciones")));
  auto* criterios = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    criterios->addWidget(txtCriterio[i], i, 0);
    criterios->addWidget(cmbCriterio[i], i, 1);
    criterios->addWidget(txtCondicion[i], i, 2);
  }
  raiz->addLayout(criterios);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch();
  abajo->addWidget(cmdPreview);
  raiz->addLayout(abajo);

  connect(cmdPasarTablas, &QPushButton::clicked, this, &frmGeneradorInforme::pasaTabla);
  connect(cmdEliminaTablaDestino, &QPushButton::clicked, this, &frmGeneradorInforme::eliminaTabla);
  connect(cmdPasarCampos, &QPushButton::clicked, this, &frmGeneradorInforme::pasaCampo);
  connect(cmdEliminaCampos, &QPushButton::clicked, this, &frmGeneradorInforme::eliminaCampo);
  connect(cmdPasarCamposCondicion, &QPushButton::clicked, this, &frmGeneradorInforme::pasaCampoCondicion);
  connect(cmdEliminaCondiciones, &QPushButton::clicked, this, &frmGeneradorInforme::eliminaCondicion);
  connect(cmdPasarACriterios, &QPushButton::clicked, this, &frmGeneradorInforme::cmdPasarACriterios_Click);
  connect(cmdPreview, &QPushButton::clicked, this, &frmGeneradorInforme::cmdPreview_Click);

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setWindowTitle(g::tituloAplicacion);
  muestraEspacio();
  // A database error is shown and caught here, so the window still opens, with an empty list of
  // tables.
  try {
    const db::Snapshot s = core::bd().snapshot(
        QStringLiteral("SELECT Descripcion FROM T_TABLAS_INFORMES ORDER BY A_Tablas_Informes"));
    for (const auto& fila : s.filas()) lstTablasOrigen->addItem(fila[0].toString());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  ui::OrdenaTabulador(this);
}

void frmGeneradorInforme::muestraEspacio() { txtEspacioDisponible->setText(QString::number(espacio_)); }

// A missing row or a null TAMANO counts as 0 and leaves the remaining space as it was.
int frmGeneradorInforme::tamano(const QVariant& clave) {
  const QVariant t =
      core::bd().scalar(QStringLiteral("SELECT TAMANO FROM T_INFORMES WHERE A_INFORMES = ?"), {clave});
  return t.isNull() ? 0 : static_cast<int>(t.toDouble());
}

// Copies the selected table to the chosen ones. Fichas is the one that brings fields with it,
// recognised by its caption, so that text in T_TABLAS_INFORMES matters to the program.
void frmGeneradorInforme::pasaTabla() {
  QListWidgetItem* item = lstTablasOrigen->currentItem();
  if (!item) return;
  lstTablasDestino->addItem(item->text());
  if (item->text() != QLatin1String("Fichas")) return;
  const informe::Catalogo& cat = reports::CatalogoGenerador();
  const db::Snapshot s = core::bd().snapshot(QStringLiteral(
      "SELECT A_INFORMES, Descripcion FROM T_INFORMES WHERE A_Tablas_Informes = 1 ORDER BY A_INFORMES"));
  for (const auto& fila : s.filas()) {
    if (!cat.campo(fila[0].toString())) continue;  // a row the generator does not know is not offered
    auto* nuevo = new QListWidgetItem(fila[1].toString(), lstCamposOrigen);
    // The key goes along as item data; camposElegidos and criterios read it from there, and the
    // caption is for display and for matching conditions.
    nuevo->setData(Qt::UserRole, fila[0]);
  }
}

// takeItem hands the item over, so it must be deleted here. With no row selected it returns null,
// and the delete does nothing.
void frmGeneradorInforme::eliminaTabla() { delete lstTablasDestino->takeItem(lstTablasDestino->currentRow()); }

// Adds the field to the report and, at the same time, to the list of possible conditions. The two
// lists grow together and keep the same row numbers, which eliminaCampo relies on. The item stays
// in the source list, where criterios later looks for its key.
void frmGeneradorInforme::pasaCampo() {
  QListWidgetItem* item = lstCamposOrigen->currentItem();
  if (!item) return;
  auto* nuevo = new QListWidgetItem(item->text(), lstCamposDestino);
  nuevo->setData(Qt::UserRole, item->data(Qt::UserRole));
  lstCamposCondicionOrigen->addItem(item->text());
  // The remaining space is shown as a guide: it may go below zero without the field being refused,
  // as DescripcionGenerador scales the columns to the page.
  espacio_ = static_cast<short>(espacio_ - tamano(item->data(Qt::UserRole)));
  muestraEspacio();
}

void frmGeneradorInforme::eliminaCampo() {
  const int fila = lstCamposDestino->currentRow();
  if (fila < 0) return;
  // The size has to be read before the item is deleted, because its key is stored in the item.
  espacio_ = static_cast<short>(espacio_ + tamano(lstCamposDestino->item(fila)->data(Qt::UserRole)));
  muestraEspacio();
  delete lstCamposDestino->takeItem(fila);
  // The same row is removed from the condition list, so nothing else may insert, remove or sort
  // items in just one of the two lists.
  delete lstCamposCondicionOrigen->takeItem(fila);
}

// Just the caption is passed on; criterios finds the key again from it.
void frmGeneradorInforme::pasaCampoCondicion() {
  if (QListWidgetItem* item = lstCamposCondicionOrigen->currentItem()) lstcamposCondicionDestino->addItem(item->text());
}

void frmGeneradorInforme::eliminaCondicion() {
  delete lstcamposCondicionDestino->takeItem(lstcamposCondicionDestino->currentRow());
}

// Copies the first three condition fields into the caption boxes; further ones are ignored.
// Operators and values already entered stay in place, so changing the order of the fields pairs
// them with other conditions.
void frmGeneradorInforme::cmdPasarACriterios_Click() {
  for (int i = 0; i < 3 && i < lstcamposCondicionDestino->count(); ++i) {
    lstcamposCondicionDestino->setCurrentRow(i);
    txtCriterio[i]->setText(lstcamposCondicionDestino->item(i)->text());
  }
  // Fewer condition fields than before: the boxes beyond them no longer hold a condition.
  for (int i = lstcamposCondicionDestino->count(); i < 3; ++i) txtCriterio[i]->clear();
}

// The order of the list is the order of the columns in the report.
QStringList frmGeneradorInforme::camposElegidos() const {
  QStringList claves;
  for (int i = 0; i < lstCamposDestino->count(); ++i)
    claves << lstCamposDestino->item(i)->data(Qt::UserRole).toString();
  return claves;
}

// Turns the three rows of boxes into conditions, skipping those without a caption. A caption that
// matches no offered field leaves campo empty, and DescripcionGenerador then answers with an error
// naming it. With equal captions the first match counts.
QVector<reports::CriterioGenerador> frmGeneradorInforme::criterios() const {
  QVector<reports::CriterioGenerador> r;
  for (int i = 0; i < 3; ++i) {
    reports::CriterioGenerador c;
    c.nombre = txtCriterio[i]->text();
    if (c.nombre.isEmpty()) continue;
    // The field of that caption among the fields offered.
    for (int j = 0; j < lstCamposOrigen->count() && c.campo.isEmpty(); ++j)
      if (lstCamposOrigen->item(j)->text() == c.nombre)
        c.campo = lstCamposOrigen->item(j)->data(Qt::UserRole).toString();
    c.operador = cmbCriterio[i]->currentText();
    c.valor = txtCondicion[i]->text();
    r << c;
  }
  return r;
}

// Checks the choices before a window is created, so an error costs nothing more than its message.
// The viewer is then created by name, prepared and, when that succeeds, shown modally.
void frmGeneradorInforme::cmdPreview_Click() {
  const reports::Generado g = reports::DescripcionGenerador(camposElegidos(), criterios());
  if (!g.error.isEmpty()) return core::MuestraAviso(g.error);
  auto* w = qobject_cast<frmInformeFicha*>(forms::crea(QStringLiteral("frmInformeFicha")));
  if (!w) return forms::noDisponible(QStringLiteral("Vista Preliminar"));
  if (!w->prepara(g.descripcion)) {
    // The viewer was never shown, so closing cannot free it and it is deleted by hand. Once shown,
    // WA_DeleteOnClose takes care of it.
    delete w;
    return;
  }
  forms::muestraModal(w);
}

bool frmGeneradorInforme::eventFilter(QObject* o, QEvent* e) {
  // Releasing the space bar on a list does the same as the button next to it: source lists add the
  // selected item, destination lists remove theirs.
  if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    if (o == lstTablasOrigen) pasaTabla();
    else if (o == lstTablasDestino) eliminaTabla();
    else if (o == lstCamposOrigen) pasaCampo();
    else if (o == lstCamposDestino) eliminaCampo();
    else if (o == lstCamposCondicionOrigen) pasaCampoCondicion();
    else if (o == lstcamposCondicionDestino) eliminaCondicion();
  } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
    // Entering a destination list shows its remove button in place of the add button, and leaving
    // it reverses this. The handlers just react to the event; it is still passed on below, so the
    // lists keep their normal behaviour.
    const bool entra = e->type() == QEvent::FocusIn;
    auto cambia = [entra](QPushButton* pasa, QPushButton* quita) {
      pasa->setVisible(!entra);
      quita->setVisible(entra);
    };
    if (o == lstTablasDestino) cambia(cmdPasarTablas, cmdEliminaTablaDestino);
    else if (o == lstCamposDestino) cambia(cmdPasarCampos, cmdEliminaCampos);
    else if (o == lstcamposCondicionDestino) cambia(cmdPasarCamposCondicion, cmdEliminaCondiciones);
    else if (o == lstTablasOrigen && entra) {
      cmdPasarTablas->show();
      cmdEliminaTablaDestino->hide();
    }
  }
  return QDialog::eventFilter(o, e);
}

// ---- Viewers ----

frmInformeFicha::frmInformeFicha(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeFicha"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
}

// Builds the document and shows it in this viewer, which is not yet visible. It returns false when
// no document came back or the database failed; the caller then has to delete the window.
bool frmInformeFicha::prepara(const informe::DescripcionInforme& d) {
  const QString ruta = g::rutaBaseDatos;
  try {
    std::optional<informe::Documento> doc = ui::preparaDocumento(
        QStringLiteral("Generador de Informes"),
        [ruta, d] { return reports::DocumentoGenerador(db::Database::en(ruta), d); }, this);
    if (!doc) return false;
    muestra(std::move(*doc));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
  zoom(100);
  setWindowTitle(g::tituloAplicacion);
  return true;
}

frmInformeGenerador::frmInformeGenerador(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeGenerador"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Form2"));
  auto* cmdEjecutar = new QPushButton(QStringLiteral("Ejecutar"), this);
  cmdEjecutar->setObjectName(QStringLiteral("cmdEjecutar"));
  barra()->addWidget(cmdEjecutar);
  connect(cmdEjecutar, &QPushButton::clicked, this, &frmInformeGenerador::cmdEjecutar_Click);
}

// Nothing is read until the button is pressed, and pressing it again reads CONSULTAAHORA afresh.
// The document is built directly on core::bd(), without the job that the other two viewers use.
void frmInformeGenerador::cmdEjecutar_Click() {
  try {
    muestra(reports::DocumentoConsultaAhora(core::bd()));
    setWindowTitle(QStringLiteral("Form2"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

frmGenerador::frmGenerador(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmGenerador"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* cmdVistaPrevia = new QPushButton(QStringLiteral("Vista Previa"), this);
  cmdVistaPrevia->setObjectName(QStringLiteral("cmdVistaPrevia"));
  barra()->addWidget(cmdVistaPrevia);
  connect(cmdVistaPrevia, &QPushButton::clicked, this, &frmGenerador::cmdVistaPrevia_Click);
  setWindowTitle(g::tituloAplicacion);
}

// Builds the tienta report in a job that carries just the path of the database, as frmInformeFicha
// does. Without a document the function ends before muestra, so the viewer keeps what it was
// showing.
void frmGenerador::cmdVistaPrevia_Click() {
  const QString ruta = g::rutaBaseDatos;
  try {
    std::optional<informe::Documento> doc = ui::preparaDocumento(
        QStringLiteral("Puntuaciones de tienta"),
        [ruta] { return reports::DocumentoTientasGenerador(db::Database::en(ruta)); }, this);
    if (!doc) return;
    muestra(std::move(*doc));
    setWindowTitle(g::tituloAplicacion);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}
