// The herd-book document engine over its profile rows: candidates, marks and
// their limit, hiding, saving a document done, sheets and stamping.
#include "Apoyo.h"
#include "herdbook/Hojas.h"

using namespace prueba;
using namespace herdbook;

namespace {

// The candidates of a document on a fixture with one animal per exclusion:
// only "Si" is offered.
struct CasoCandidatos {
  Documento documento;
  std::function<void(Documentos&)> prepara;
  std::function<QStringList(Documentos&)> candidatos;
};

TEST_F(Documentos, CandidatosDejanFueraCadaExclusion) {
  const QVector<CasoCandidatos> casos = {
      {Documento::GL2,
       [](Documentos& t) {
         t.animal("Si", "2024-03-31 10:00", "M");
         t.animal("OtroMes", "2024-04-01");
         t.animal("OtraGanaderia", "2024-03-10", "H", {}, t.otra);
         t.animal("ConFecha", "2024-03-10", "H", {{"FechaGL-2", "2024-04-02"}});
         const qint64 guardado = t.animal("Guardado", "2024-03-10");
         t.bd.insert("T_EJEMPLARES_GL2", {{"id_gl2_realizado", 1}, {"a_fichas", guardado}});
         t.animal("SexoA", "2024-03-10", "A");
         t.animal("SinSexo", "2024-03-10", "");
         t.animal("Oculto", "2024-03-10", "H", {{"nomostrarGL2", 1}});
       },
       [](Documentos& t) {
         EXPECT_EQ(RellenaGL2(2024, 3), 1);
         return t.nombres("SELECT f.Nombre FROM T_GL2 w JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas");
       }},
      {Documento::GL3,
       [](Documentos& t) {
         t.animal("Si", "2020-03-01");
         t.animal("ConFecha", "2020-03-01", "H", {{"FechaGL-3", "2024-01-01"}});
         t.animal("Oculto", "2020-03-01", "H", {{"nomostrarGL3", 1}});
         t.animal("OtraGanaderia", "2020-03-01", "H", {}, t.otra);
         const qint64 guardado = t.animal("Guardado", "2020-03-01");
         t.bd.insert("T_EJEMPLARES_GL3", {{"id_gl3_realizado", 1}, {"a_fichas", guardado}});
         t.animal("SinNumero", "2020-03-01", "H", {{"Numero", db::nulo()}});
         t.animal("DeBaja", "2020-03-01", "H", {{"FechaBaja", "2023-01-01"}});
       },
       [](Documentos&) {
         QStringList r;
         const db::Snapshot s = CandidatosSel(unionDe(Documento::GL3));
         for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
         return r;
       }},
  };
  for (const CasoCandidatos& c : casos) {
    bd.execute("DELETE FROM T_FICHAS");
    c.prepara(*this);
    EXPECT_EQ(c.candidatos(*this), QStringList{"Si"}) << unionDe(c.documento).nombre;
  }
}

TEST_F(Documentos, RellenarEsTodoONada) {
  bd.insert("T_GL2", {{"A_Fichas", 999}, {"Marca", 1}});
  animal("Becerro", "2024-03-05");
  compruebaAtomicidad(bd, [] { RellenaGL2(2024, 3); });
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2 WHERE A_Fichas = 999"), 1);
}

// Marking stops at the limit, one by one and all at once, for every profile
// that has one.
TEST_F(Documentos, LimiteAlMarcar) {
  for (Documento d : {Documento::GL2, Documento::GL3}) {
    const Perfil& p = unionDe(d);
    bd.execute("DELETE FROM T_FICHAS");
    bd.execute("DELETE FROM T_GL2");
    QVector<qint64> fichas;
    for (int i = 0; i <= p.limite; ++i) fichas << animal(QString("A%1").arg(i), "2024-03-05");
    if (p.marca == Marca::Columna) RellenaGL2(2024, 3);
    else PreparaSeleccion(p);
    for (int i = 0; i < p.limite; ++i) ASSERT_TRUE(CambiaMarca(p, fichas[i]).cambiada) << p.nombre << i;
    const ResultadoMarca r = CambiaMarca(p, fichas.last());
    EXPECT_TRUE(r.limite) << p.nombre;
    EXPECT_FALSE(r.cambiada);
    EXPECT_EQ(r.cuenta, p.limite);
    EXPECT_EQ(CuentaMarcados(p), p.limite);
    // Unmarking one makes room again.
    EXPECT_EQ(CambiaMarca(p, fichas[0]).cuenta, p.limite - 1);
    EXPECT_TRUE(CambiaMarca(p, fichas.last()).cambiada);
    if (p.marca == Marca::Columna) {
      const ResultadoMarca todos = MarcaTodos(p);
      EXPECT_TRUE(todos.limite);
      EXPECT_EQ(CuentaMarcados(p), 0) << "más del límite no deja ninguno marcado";
      bd.execute("DELETE FROM T_GL2 WHERE A_Fichas = ?", {fichas.last()});
      EXPECT_EQ(MarcaTodos(p).cuenta, p.limite);
      DesmarcaTodos(p);
      EXPECT_EQ(CuentaMarcados(p), 0);
    } else {
      EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"), p.limite);
    }
  }
}

TEST_F(Documentos, OcultarDesmarcaYSacaDeLaLista) {
  const Perfil& p = unionDe(Documento::GL3);
  const qint64 a = animal("Uno", "2020-01-01"), b = animal("Dos", "2020-01-01");
  animal("Tres", "2020-01-01");
  PreparaSeleccion(p);
  CambiaMarca(p, a);
  CambiaMarca(p, b);
  compruebaAtomicidad(bd, [&] { OcultaMarcados(p); });
  EXPECT_EQ(OcultaMarcados(p), 2);
  EXPECT_EQ(CuentaMarcados(p), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE nomostrarGL3 = 1"), 2);
  EXPECT_EQ(CandidatosSel(p).recordCount(), 1);
  // The GL2 list takes its hidden rows out as well.
  const Perfil& gl2 = unionDe(Documento::GL2);
  animal("Becerro", "2024-03-05");
  animal("Becerra", "2024-03-06");
  RellenaGL2(2024, 3);
  MarcaTodos(gl2);
  EXPECT_EQ(OcultaMarcados(gl2), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2"), 0);
  EXPECT_EQ(RellenaGL2(2024, 3), 0);
}

TEST_F(Documentos, GuardarDocumentoHechoConSuClave) {
  const Perfil& gl2 = unionDe(Documento::GL2);
  const qint64 a = animal("Becerro", "2024-03-05"), b = animal("Becerra", "2024-03-06");
  animal("Sin marcar", "2024-03-07");
  RellenaGL2(2024, 3);
  CambiaMarca(gl2, a);
  CambiaMarca(gl2, b);
  bd.execute("INSERT INTO T_GL2_REALIZADOS (id_gl2_realizados) VALUES (50)");
  bd.execute("DELETE FROM T_GL2_REALIZADOS");  // the counter stays ahead of max()
  DatosDocumento d;
  d.FechaExpedicion = QDate(2024, 4, 2);
  d.mes = 3;
  d.ano = 2024;
  d.Sitio = "Salamanca";
  compruebaAtomicidad(bd, [&] { GuardaGL2(d); });
  const qint64 id = GuardaGL2(d);
  EXPECT_EQ(id, 51);
  EXPECT_EQ(bd.scalar("SELECT fechaGL2 FROM T_GL2_REALIZADOS").toString(), "2024-04-02");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL2 WHERE id_gl2_realizado = ?", {id}), 2);
  EXPECT_EQ(RellenaGL2(2024, 3), 1) << "lo guardado no vuelve a ofrecerse";

  const Perfil& gl3 = unionDe(Documento::GL3);
  PreparaSeleccion(gl3);
  const qint64 c = animal("Vaca", "2019-01-01");
  CambiaMarca(gl3, c);
  d.fecha = QDate(2024, 5, 1);
  d.ganadero = "Juan";
  compruebaAtomicidad(bd, [&] { GuardaGL3(d); });
  const qint64 id3 = GuardaGL3(d);
  EXPECT_EQ(bd.scalar("SELECT a_fichas FROM T_EJEMPLARES_GL3 WHERE id_gl3_realizado = ?", {id3}).toLongLong(), c);
  EXPECT_EQ(bd.scalar("SELECT FechaGL3 FROM T_GL3_REALIZADOS").toString(), "2024-05-01");
}

// Closing a stamping document: Yes stamps the listed animals (their done rows
// printed, the date only where empty), No stamps nothing; both empty the work
// table, and a failure keeps everything as it was.
TEST_F(Documentos, CerrarEstampaSoloConSi) {
  struct Caso {
    Documento d;
    const char* columna;
  };
  for (const Caso& c : {Caso{Documento::GL2, "FechaGL-2"}, Caso{Documento::GL3, "FechaGL-3"}}) {
    const Perfil& p = unionDe(c.d);
    bd.execute("DELETE FROM T_FICHAS");
    const qint64 nuevo = animal("Nuevo", "2024-03-05");
    const qint64 fechado = animal("Fechado", "2024-03-06", "M", {{c.columna, "2020-01-01"}});
    const qint64 fuera = animal("Fuera", "2024-03-07");
    bd.insert(p.sello.tablaImpreso, {{"a_fichas", nuevo}});
    bd.insert(p.sello.tablaImpreso, {{"a_fichas", fuera}});
    auto llena = [&] {
      bd.execute(QString("DELETE FROM %1").arg(p.tabla));
      for (qint64 f : {nuevo, fechado})
        if (p.columnaMarca) bd.insert(p.tabla, {{p.columnaFicha, f}, {p.columnaMarca, 1}});
        else bd.insert(p.tabla, {{p.columnaFicha, f}});
      if (p.columnaMarca) bd.insert(p.tabla, {{p.columnaFicha, fuera}, {p.columnaMarca, 0}});
    };
    llena();
    CierraDocumento(p, false, QDate(2024, 4, 9));
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla)), 0);
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM T_FICHAS WHERE \"%1\" = '2024-04-09'").arg(c.columna)), 0);
    llena();
    compruebaAtomicidad(bd, [&] { CierraDocumento(p, true, QDate(2024, 4, 9)); });
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla)), p.columnaMarca ? 3 : 2) << "tabla conservada";
    CierraDocumento(p, true, QDate(2024, 4, 9));
    EXPECT_EQ(bd.scalar(QString("SELECT \"%1\" FROM T_FICHAS WHERE A_Fichas = ?").arg(c.columna), {nuevo}).toString(),
              "2024-04-09");
    EXPECT_EQ(bd.scalar(QString("SELECT \"%1\" FROM T_FICHAS WHERE A_Fichas = ?").arg(c.columna), {fechado}).toString(),
              "2020-01-01");
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1 WHERE impreso = 1").arg(p.sello.tablaImpreso)), 1);
    bd.execute(QString("DELETE FROM %1").arg(p.sello.tablaImpreso));
  }
}

TEST(Cabeceras, CajasDeIdentificacion) {
  struct Caso {
    QString numero;
    QString cajas;
  };
  const Caso casos[] = {{"ES1234567890AB", "E S 1 2 3 4 5 6 7 8 9 0 A B"},
                        {"123456789012", "0 0 1 2 3 4 5 6 7 8 9 0 1 2"},
                        {"ES12345678901234", "E S 1 2 3 4 5 6 7 8 9 0 1 2"},
                        {"", "             "}};
  for (const Caso& c : casos) EXPECT_EQ(CajasIdentificacion(c.numero).join(' '), c.cajas) << c.numero.toStdString();
}

TEST(Cabeceras, CapacidadSegunRegla) {
  struct Caso {
    QString tipo;
    Capacidad regla;
    QString texto;
  };
  const Caso casos[] = {{"p", Capacidad::PCualquierCaso, "Propietario"},
                        {"", Capacidad::PCualquierCaso, "Representante"},
                        {"p", Capacidad::SoloPMayuscula, "Representante"},
                        {"P", Capacidad::SoloPMayuscula, "Propietario"},
                        {"R", Capacidad::SoloRMayuscula, "Representante"},
                        {"r", Capacidad::SoloRMayuscula, "Propietario"}};
  for (const Caso& c : casos) EXPECT_EQ(TextoCapacidad(c.tipo, c.regla), c.texto) << c.tipo.toStdString();
  EXPECT_EQ(MesAnterior(QDate(2025, 1, 14)), QDate(2024, 12, 1));
}

// Sheets show whole pages of lines, numbered, in Spanish whatever the
// system's language.
TEST_F(Documentos, HojasRellenanPaginasEnEspanol) {
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  DatosDocumento d;
  d.FechaExpedicion = d.fecha = QDate(2015, 3, 5);
  d.mes = 2;
  d.ano = 2015;
  d.Sitio = d.ciudad = "Salamanca";
  d.Propietario = "Propietario";
  for (int n : {0, 1, 44, 45}) {
    bd.execute("DELETE FROM T_GL2");
    bd.execute("DELETE FROM T_GL3");
    for (int i = 0; i < n; ++i) {
      const qint64 f = animal(QString("Bec%1").arg(i), "1990-08-03", "M", {{"NumeroIdentificacion", "123456789012"}});
      bd.insert("T_GL2", {{"A_Fichas", f}, {"Marca", 1}});
      bd.insert("T_GL3", {{"a_fichas", f}});
    }
    const informe::Documento gl2 = crGL2(d, herdbook::LeeGanaderia(g::idGanaderia), LineasGL2());
    const informe::Documento gl3 = crGL3(d, LineasGL3(), n);
    const int paginas = n > 44 ? 2 : 1;
    EXPECT_EQ(gl2.cuenta(), paginas) << n;
    EXPECT_EQ(gl3.cuenta(), paginas) << n;
    const QString t2 = gl2.texto(0), t3 = gl3.texto(0);
    EXPECT_TRUE(t2.contains("\n44\n")) << n;
    EXPECT_FALSE(t2.contains("\n45\n"));
    EXPECT_TRUE(t2.contains("Expedido en\nSalamanca\nDía\n05\nMes\nMARZO\nAño\n2015")) << t2.toStdString();
    EXPECT_TRUE(t2.contains("FEBRERO"));
    EXPECT_TRUE(t3.contains("Día\n05\nMes\nMARZO\nAño\n15"));
    EXPECT_EQ(t2.count("\nBec"), std::min(n, 44)) << "una línea por animal";
    if (n == 1) {
      EXPECT_TRUE(t2.contains("Juan Pérez\nEn calidad de\nRepresentante"));
      EXPECT_TRUE(t2.contains("\n0\n0\n1\n2\n")) << "catorce cajas con ceros delante";
      EXPECT_TRUE(t2.contains("Bec0\n3\n")) << "el día de nacimiento";
      EXPECT_TRUE(t3.contains("\n91\n")) << "guarismo de dos cifras";
    }
    if (n == 45) {
      EXPECT_TRUE(gl2.texto(1).contains("\n88\n"));
    }
  }
  QLocale::setDefault(antes);
}

}  // namespace
