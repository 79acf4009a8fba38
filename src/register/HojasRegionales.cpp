#include "register/HojasRegionales.h"

#include "core/Mensajes.h"

namespace registro {

using informe::mm;

namespace {

const QColor kSombra(225, 225, 225);

void texto(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f,
           int alineacion = Qt::AlignCenter, bool ajustar = false) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Texto;
  e.rect = r;
  e.texto = t;
  e.fuente = f;
  e.alineacion = alineacion;
  e.ajustar = ajustar;
  p.elementos.append(e);
}

void caja(informe::Pagina& p, const QRectF& r, double grosor = 12, const QColor& fondo = {}) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Caja;
  e.rect = r;
  e.grosor = grosor;
  e.fondo = fondo;
  p.elementos.append(e);
}

// A cell's text at the form's size, smaller when it would not fit.
void celda(informe::Pagina& p, const QRectF& r, const QString& t, bool centrada) {
  if (t.isEmpty()) return;
  informe::Fuente f;
  f.puntos = 8;
  while (f.puntos > 5 && informe::ancho(t, f) > r.width() - mm(1.5)) f.puntos -= 0.5;
  texto(p, r.adjusted(mm(0.7), 0, -mm(0.7), 0), t, f, Qt::AlignVCenter | (centrada ? Qt::AlignHCenter : Qt::AlignLeft));
}

// The fixed parts of one sheet: title, farm and sheet boxes, headings and
// the ruled lines. Gives the rectangles of the lines.
QVector<QRectF> dibujaFormulario(informe::Pagina& p, const FormularioHoja& f, const QSizeF& tam,
                                 const QString& numExplotacion, qint32 hoja, QVector<double>& anchos) {
  const double izq = mm(10), der = tam.width() - mm(10), arriba = mm(10), abajo = tam.height() - mm(10);
  const double ancho = der - izq;
  informe::Fuente titulo;
  titulo.puntos = 12;
  titulo.negrita = true;
  informe::Fuente nota;
  nota.puntos = 7.5;
  informe::Fuente rotulo;
  rotulo.puntos = 7;
  rotulo.negrita = true;
  informe::Fuente valor;
  valor.puntos = 11;
  valor.negrita = true;

  // Farm number at the left, sheet number at the right, title between them.
  const double altoCabecera = mm(16) + f.notas.size() * mm(3.5);
  const QRectF finca(izq, arriba, mm(62), altoCabecera);
  const QRectF numHoja(der - mm(32), arriba, mm(32), altoCabecera);
  caja(p, finca);
  caja(p, numHoja);
  texto(p, QRectF(finca.left(), finca.top() + mm(1), finca.width(), mm(4)),
        QStringLiteral("CÓDIGO DE LA EXPLOTACIÓN"), rotulo);
  texto(p, QRectF(finca.left(), finca.top() + mm(5), finca.width(), finca.height() - mm(6)), numExplotacion, valor);
  texto(p, QRectF(numHoja.left(), numHoja.top() + mm(1), numHoja.width(), mm(4)), QStringLiteral("HOJA Nº"), rotulo);
  texto(p, QRectF(numHoja.left(), numHoja.top() + mm(5), numHoja.width(), numHoja.height() - mm(6)),
        QString::number(hoja), valor);
  const QRectF centro(finca.right() + mm(3), arriba, numHoja.left() - finca.right() - mm(6), altoCabecera);
  caja(p, centro, 20);
  texto(p, QRectF(centro.left() + mm(2), centro.top() + mm(2), centro.width() - mm(4), mm(11)), f.titulo, titulo,
        Qt::AlignCenter, true);
  double yNota = centro.top() + mm(13);
  for (const QString& n : f.notas) {
    texto(p, QRectF(centro.left() + mm(2), yNota, centro.width() - mm(4), mm(3.5)), n, nota);
    yNota += mm(3.5);
  }

  // Column widths in proportion.
  double total = 0;
  for (const ColumnaHoja& c : f.columnas) total += c.ancho;
  anchos.clear();
  for (const ColumnaHoja& c : f.columnas) anchos << ancho * c.ancho / total;

  bool hayGrupos = false;
  for (const ColumnaHoja& c : f.columnas) hayGrupos = hayGrupos || !c.grupo.isEmpty();
  const double top = arriba + altoCabecera + mm(4);
  const double altoGrupo = hayGrupos ? mm(5) : 0;
  const double altoTitulo = mm(10);
  double x = izq;
  for (int i = 0; i < f.columnas.size(); ++i) {
    const ColumnaHoja& c = f.columnas[i];
    if (c.grupo.isEmpty()) {
      const QRectF r(x, top, anchos[i], altoGrupo + altoTitulo);
      caja(p, r, 12, kSombra);
      texto(p, r.adjusted(mm(0.5), 0, -mm(0.5), 0), c.titulo, rotulo, Qt::AlignCenter, true);
    } else {
      if (i == 0 || f.columnas[i - 1].grupo != c.grupo) {
        double w = 0;
        for (int j = i; j < f.columnas.size() && f.columnas[j].grupo == c.grupo; ++j) w += anchos[j];
        const QRectF g(x, top, w, altoGrupo);
        caja(p, g, 12, kSombra);
        texto(p, g, c.grupo, rotulo);
      }
      const QRectF r(x, top + altoGrupo, anchos[i], altoTitulo);
      caja(p, r, 12, kSombra);
      texto(p, r.adjusted(mm(0.5), 0, -mm(0.5), 0), c.titulo, rotulo, Qt::AlignCenter, true);
    }
    x += anchos[i];
  }

  // The ruled lines, blank ones kept.
  const double y0 = top + altoGrupo + altoTitulo;
  const double alto = (abajo - y0) / std::max(1, f.lineas);
  QVector<QRectF> lineas;
  for (int l = 0; l < f.lineas; ++l) {
    double xc = izq;
    for (double w : anchos) {
      caja(p, QRectF(xc, y0 + l * alto, w, alto), 8);
      xc += w;
    }
    lineas << QRectF(izq, y0 + l * alto, ancho, alto);
  }
  return lineas;
}

}  // namespace

informe::Documento DibujaHojas(const FormularioHoja& f, db::Snapshot& filas, const DatosHoja& datos) {
  informe::Documento d(f.titulo, f.apaisado);
  QVector<double> anchos;
  QVector<QRectF> lineas;
  int linea = 0;
  qint32 numero = datos.ultimaHoja;
  QVariant hojaActual;
  auto nueva = [&](qint32 n) {
    lineas = dibujaFormulario(d.nueva(), f, d.tamano(), datos.numExplotacion, n, anchos);
    linea = 0;
  };
  for (filas.moveFirst(); !filas.eof(); filas.moveNext()) {
    if (datos.hojaFila) {
      const QVariant h = datos.hojaFila(filas);
      if (d.cuenta() == 0 || h != hojaActual || linea >= lineas.size()) {
        hojaActual = h;
        nueva(static_cast<qint32>(h.toLongLong()));
      }
    } else if (d.cuenta() == 0 || linea >= lineas.size()) {
      nueva(++numero);
    }
    double x = lineas[linea].left();
    for (int i = 0; i < f.columnas.size(); ++i) {
      celda(d.paginas.last(), QRectF(x, lineas[linea].top(), anchos[i], lineas[linea].height()),
            f.columnas[i].valor ? f.columnas[i].valor(filas) : QString(), f.columnas[i].centrada);
      x += anchos[i];
    }
    ++linea;
  }
  if (d.cuenta() == 0) nueva(datos.hojaFila ? 0 : numero + 1);
  return d;
}

ColumnaHoja columnaTexto(const QString& grupo, const QString& titulo, double ancho, const QString& campo) {
  return {grupo, titulo, ancho, [campo](const db::Snapshot& s) {
            return s.tieneCampo(campo) ? core::TextoDeValor(s.campo(campo)) : QString();
          }};
}

ColumnaHoja columnaFecha(const QString& grupo, const QString& titulo, double ancho, const QString& campo) {
  return {grupo, titulo, ancho, [campo](const db::Snapshot& s) {
            return s.tieneCampo(campo) ? informe::fecha(s.campo(campo)) : QString();
          }};
}

ColumnaHoja columnaCentrada(const QString& grupo, const QString& titulo, double ancho, const QString& campo) {
  ColumnaHoja c = columnaTexto(grupo, titulo, ancho, campo);
  c.centrada = true;
  return c;
}

FormularioHoja FormularioMadridAnterior() {
  FormularioHoja f;
  f.titulo = QStringLiteral("LIBRO DE REGISTRO DE LA EXPLOTACIÓN");
  f.notas = {QStringLiteral("Altas y bajas de animales de la especie bovina")};
  const QString mov = QStringLiteral("MOVIMIENTO");
  const QString ani = QStringLiteral("IDENTIFICACIÓN DEL ANIMAL");
  const QString cen = QStringLiteral("CENSO");
  f.columnas = {
      columnaFecha({}, QStringLiteral("Fecha"), 9, QStringLiteral("FechaAltaBaja")),
      columnaCentrada(mov, QStringLiteral("Alta / Baja"), 7, QStringLiteral("AltaBaja")),
      columnaTexto(mov, QStringLiteral("Causa"), 14, QStringLiteral("Causa")),
      columnaTexto(mov, QStringLiteral("Explotación de procedencia o destino"), 15,
                   QStringLiteral("CodigoProcenDest")),
      columnaTexto(mov, QStringLiteral("Nº de guía"), 12, QStringLiteral("NumeroGuia")),
      columnaTexto(ani, QStringLiteral("Nº de identificación"), 14, QStringLiteral("NumeroIdentificacion")),
      columnaFecha(ani, QStringLiteral("Fecha de nacimiento"), 9, QStringLiteral("FechaNacimiento")),
      columnaCentrada(ani, QStringLiteral("Sexo"), 5, QStringLiteral("Sexo")),
      columnaTexto(ani, QStringLiteral("Raza"), 7, QStringLiteral("Abrevia")),
      columnaCentrada(cen, QStringLiteral("Machos"), 6, QStringLiteral("BalanceM")),
      columnaCentrada(cen, QStringLiteral("Hembras"), 6, QStringLiteral("BalanceH")),
  };
  return f;
}

FormularioHoja FormularioBalanceMadrid() {
  FormularioHoja f;
  f.titulo = QStringLiteral("HOJA DE BALANCE DEL LIBRO DE REGISTRO");
  f.notas = {QStringLiteral("Entradas y salidas de machos y hembras por hoja y fecha")};
  const QString alt = QStringLiteral("ALTAS");
  const QString baj = QStringLiteral("BAJAS");
  const QString cen = QStringLiteral("CENSO");
  f.columnas = {
      columnaCentrada({}, QStringLiteral("Hoja"), 6, QStringLiteral("Hoja")),
      columnaFecha({}, QStringLiteral("Fecha"), 10, QStringLiteral("FechaAltaBaja")),
      columnaCentrada(alt, QStringLiteral("Machos"), 8, QStringLiteral("NMachos")),
      columnaCentrada(alt, QStringLiteral("Hembras"), 8, QStringLiteral("NHembras")),
      columnaCentrada(baj, QStringLiteral("Machos"), 8, QStringLiteral("NMachos_negativo")),
      columnaCentrada(baj, QStringLiteral("Hembras"), 8, QStringLiteral("NHembras_negativo")),
      columnaCentrada(cen, QStringLiteral("Machos"), 8, QStringLiteral("BalanceM")),
      columnaCentrada(cen, QStringLiteral("Hembras"), 8, QStringLiteral("BalanceH")),
  };
  return f;
}

QString TituloActualizacionAndalucia(bool reproductores) {
  return reproductores ? QStringLiteral("HOJA DE ACTUALIZACIÓN DE ANIMALES REPRODUCTORES Y RECRÍA DE NOVILLAS")
                       : QStringLiteral("HOJA DE ACTUALIZACIÓN DE ANIMALES NO REPRODUCTORES");
}

FormularioHoja FormularioActualizacionAndalucia(bool reproductores, bool mostrar) {
  FormularioHoja f;
  f.titulo = TituloActualizacionAndalucia(reproductores);
  f.notas = {QStringLiteral("Libro de registro de explotación ganadera")};
  const QString ani = QStringLiteral("IDENTIFICACIÓN DEL ANIMAL");
  const QString mov = QStringLiteral("MOVIMIENTO");
  ColumnaHoja codigo{ani, QStringLiteral("Código genealógico"), 11, {}};
  if (mostrar) codigo.valor = [](const db::Snapshot& s) { return core::TextoDeValor(s.campo(QStringLiteral("cg"))); };
  f.columnas = {
      columnaFecha({}, QStringLiteral("Fecha"), 9, QStringLiteral("FechaAltaBaja")),
      columnaTexto(ani, QStringLiteral("Nº de identificación"), 14, QStringLiteral("NumeroIdentificacion")),
      codigo,
      columnaFecha(ani, QStringLiteral("Fecha de nacimiento"), 9, QStringLiteral("FechaNacimiento")),
      columnaCentrada(ani, QStringLiteral("Sexo"), 5, QStringLiteral("Sexo")),
      columnaTexto(ani, QStringLiteral("Raza"), 6, QStringLiteral("Abrevia")),
      columnaTexto(ani, QStringLiteral("Identificación de la madre"), 14, QStringLiteral("IdenMadre")),
      columnaCentrada(mov, QStringLiteral("Alta / Baja"), 7, QStringLiteral("AltaBaja")),
      columnaTexto(mov, QStringLiteral("Causa"), 13, QStringLiteral("Causa")),
      columnaTexto(mov, QStringLiteral("Explotación de origen o destino"), 14, QStringLiteral("CodigoProcenDest")),
      columnaTexto(mov, QStringLiteral("Nº de guía"), 12, QStringLiteral("NumeroGuia")),
      columnaTexto({}, QStringLiteral("Recrotalación"), 11, QStringLiteral("recrotalacion")),
  };
  return f;
}

}  // namespace registro
