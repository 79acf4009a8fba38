/*
 * Holds the expected schema as plain constant data, which the schema tests compare with freshly
 * created databases. The two lists of tables with columns are checked both ways for tables, so a
 * table added to or removed from the installation scripts needs the same change here. Columns are
 * checked one way: each one named must exist, but others may exist besides. The third list names
 * objects that must be absent just after installation. Template tables lead to their source tables
 * by name, and the types of the columns they share are compared through that link.
 */
#pragma once
// Every table of the installed database and of the genealogy exchange
// template, with the columns the program reads or writes.

namespace prueba {

// One expected table. Both members point to string literals, which live as long as the program, so
// entries own nothing and can be copied freely or built at compile time. The fields are filled by
// position: the name first, then the columns.
struct TablaEsperada {
  // Lowered before it is compared with the tables found, so capitals do not decide whether a table
  // counts as surplus. It is still best written as in the scripts, since failure messages print it
  // as it stands here.
  const char* nombre;
  // A long list is written as several literals that the compiler joins without adding anything, so
  // each piece except the last must end in a blank: "Modo " followed by "Ruta" gives two columns,
  // "Modo" followed by "Ruta" gives one called ModoRuta. Names may hold hyphens, as FechaGL-2
  // does, but no blanks. An empty string asks only that the table exists, as for
  // T_CAMPOSDATOSGENE.
  const char* columnas;  // separated by blanks
};

// The order of tables, and of columns within a table, has no effect on the checks; the groups are
// for the reader. Names have to be kept exactly as the database has them, odd spellings included:
// A_Caracteristricas, Id_CamapanaSaneamiento, or A_Tientas as a column of T_ENCIERROS. Tidying one
// here makes the lookup fail. A short list does not mean a small table: T_FICHAS2 names six
// columns, while a test of its own holds it to the full set of T_FICHAS.
inline constexpr TablaEsperada kTablasBaseDatos[] = {
    {"t_sistema",
     "VERSION fechaactualizacion repararCaracteristicas copiaSeguridadAuto copiaSeguridadAutoModo "
     "copiaSeguridadAutoRuta"},
    // Auxiliary files
    {"T_DESTINOS", "A_Destinos codDestino Descripcion Cubricion Ganaderia GL3 Sexo"},
    {"T_CAUSABAJA", "A_CausaBaja codcausabaja Descripcion"},
    {"T_RAZAS", "a_Razas Descripcion Abrevia sel"},
    {"T_FORMAS_PAGO", "A_Formas_Pago DESCRIPCION"},
    {"T_VETERINARIOS", "A_Veterinarios Nombre Numero Equipo NUMEXPLOTACION"},
    {"T_CAUSAS_VACA_VACIA", "A_Causas_Vaca_Vacia descripcion codCausasVacaVacia"},
    {"T_TERMOS", "A_Termos descripcion codTermos Capacidad"},
    {"T_PAJUELAS", "A_Pajuelas descripcion codpajuelas"},
    {"T_METODOS_DIAGNOSTICO", "A_Metodos_Diagnostico descripcion codMetodosDiagnostico"},
    {"T_TROFEOS_TORO", "A_Trofeos_Toro CODTROFEOSTORO DESCRIPCION"},
    {"T_TROFEOS_TOREROS", "A_Trofeos_Torero CODTROFEOSTOREROS DESCRIPCION"},
    {"T_EMPRESARIOS",
     "A_Empresarios Nombre Nif Direccion CodPostal Telefono1 Telefono2 Fax Observaciones A_Localidades"},
    {"T_REPRESENTANTES",
     "A_Representantes Nombre Nif Direccion CodPostal Telefono1 Telefono2 Fax Observaciones A_Localidades"},
    {"T_PAISES", "A_Paises Pais"},
    {"T_PROVINCIAS", "A_Provincias Provincia A_Paises idprovincia"},
    {"T_LOCALIDADES", "A_Localidades Localidad A_Provincias"},
    {"T_PLAZAS",
     "A_Plazas Nombre Contacto Categoria CodPostal Telefono1 Telefono2 Fax Observaciones A_Localidades "
     "NumExplotacion sel"},
    {"T_MATADEROS",
     "A_Mataderos Nombre Direccion A_Localidades CodPostal Telefono1 Telefono2 Fax Observaciones Contacto "
     "NumExplotacion"},
    {"T_TOREROS", "A_Toreros Nombre Telefono Observaciones sel codTorero"},
    {"T_RESENAS", "A_Resenas codResena Abreviatura Desc_M Desc_H Basico codGREMIA"},
    {"T_PELOS_TIPOS", "codigo pelo base"},
    // Herds and farms
    {"T_GANADERIAS",
     "A_Ganaderias SIGLA NOMBRE REPRESENTANTE TIPOREPRESENTANTE MESESTIENTA CARTILLA EXPLOTACION TELEFONO1 "
     "TELEFONO2 FAX OREJA OBSERVACIONES SIGLA_UNION datosacceso TIPOGANADERIA fechaactivacion Divisa Hierro sel"},
    {"T_EXPLOTACIONES",
     "A_Explotaciones NumExplotacion Sigla Nombre A_Ganaderias A_Localidades HECTAREAS UGM Tasa Propia defecto "
     "razonsocial dni sel Codigo"},
    // Animals
    {"T_FICHAS",
     "A_Fichas Sigla Numero Nombre Sexo NumeroIdentificacion NumeroCrotal Observaciones A_Padre A_Madre codPadre "
     "codMadre A_Ganaderias A_Explotaciones Explotacion numeroextremadura a_razas FechaNacimiento FechaAlta "
     "FechaBaja FechaDestete FechaUltimoParto FechaUltimoParto1 FechaUltimoParto2 FechaUltimoParto3 "
     "FechaUltimoParto4 informeSacrificio CausaBaja A_CausaBaja A_Matadero A_Bajas A_Destinos codDestino "
     "fichacorvino Resena ResAbrevia Tentado PuntuaTemp puntuaesquema Consanguinidad FechaGL-2 FechaGL-3 "
     "FechaGL-4 FechaGL-5 nomostrarGL2 nomostrarGL2A nomostrarGL3 nomostrarGL4 sel selgen MarcaDes DosisDes "
     "Reproductor aborto numLinea pagcorvino lineacorvino FechaCorvino idgenealogia padre_genealogia "
     "madre_genealogia NumeroCrotal1 NumeroCrotal2 NumeroFolio FechaFinSubvencion FAC3 FSUBEST1 FSUBEST2 "
     "MachosInseminacion NumeroLineaFicha CambioPanel TempPuntua Precio A_Formas_Pago"},
    {"T_BAJAS", "A_Bajas FechaBaja CausaBaja CodCausaBaja A_Fichas A_Ganaderias"},
    {"T_APARTADOS", "A_Apartados Descripcion Orden Hereda Mostrar NoImprimir codApartados Datos DatosCambio"},
    {"T_SUBAPARTADOS",
     "A_SubApartados A_Apartados CodCalificacion Descripcion DescripcionHembra Orden Datos DatosCambio"},
    {"T_TIPOS_CARACTERISTICAS",
     "A_Tipos_Caracteristicas A_Apartados CodCaracteristica Descripcion DescripcionH Orden Datos DatosCambio"},
    {"T_CARACTERISTICAS",
     "A_Caracteristricas A_Fichas A_Apartados A_SubApartados A_Tipos_Caracteristicas A_Ganaderias "
     "CodCaracteristica Codigo CodigoMadre Datos"},
    {"T_HISTORICO", "a_historico a_fichas Fecha Apartado Subapartado Caracteristica Estado"},
    {"T_FILTRO_CARACTERISTICAS", "A_Fichas"},
    // Register book
    {"T_REGISTRO",
     "A_Registro A_Fichas A_Explotaciones FechaAltaBaja AltaBaja Causa CodigoProcenDest NumeroGuia Declarado "
     "Reproductor idMatadero nombreExplotacion municipioExplotacion idprovincia numero_madrid Hoja Numero "
     "BalanceM BalanceH OrdenRegistro recrotalacion a_razas Raza Sexo OrdenPortugal OrdenExtremadura"},
    {"T_FICHAS_EXPLOTACIONES", "a_ficha a_explotacion numExtremadura"},
    {"T_REGISTROCONF",
     "A_Explotaciones HojaInicial BalanceInicialM BalanceInicialH ordenportugal ordenextremadura ordenfichas "
     "HojaInicialReproductores BIHReprod BIMReprod HojaInicialNoReproductores BIHNoReprod BIMNoReprod "
     "BHojaInicialReprod BHojaInicialNoReprod HojaInicialMachos BalanceInicialMachos HIHembrasReprod "
     "BIHembrasReprod HIHembrasNoReprod BIHembrasNoReprod Raza"},
    {"T_REGISTROTEMP",
     "A_Registro A_Fichas A_Explotaciones Causa FechaAltaBaja NumeroGuia CodigoProcenDest BalanceM BalanceH "
     "Declarado Sexo"},
    {"T_REGISTROAUX",
     "FechaAltaBaja AltaBaja Causa NumeroGuia NMachos NHembras BalanceM BalanceH NumeroIdentificacion Hoja "
     "NMachos_negativo NHembras_negativo"},
    {"T_BALANCEEXTREMADURA", "fecha censo"},
    // Grading and scoring
    {"T_CATEGORIAS_TIENTA", "A_Categorias_Tienta CodCategoriasTienta Descripcion Datos"},
    {"T_SUBCATEGORIAS_TIENTA",
     "A_Subcategorias_Tienta A_Categorias_Tienta CodCalificacionTienta Descripcion DescripcionHembra Orden Datos"},
    {"T_TIPOS_CALIFICACIONES_TIENTA",
     "A_Tipos_Calificaciones_Tienta A_Categorias_Tienta CodCalificacionTienta Descripcion DescripcionH Orden "
     "ValorCalificacion PorcGrupo titulo Abreviatura Datos"},
    {"T_CATEGORIAS_LIDIA", "A_Categorias_Lidia CodCategoriasLidia Descripcion Datos idCategoriaTienta"},
    {"T_SUBCATEGORIAS_LIDIA",
     "A_Subcategorias_Lidia A_Categorias_Lidia CodCalificacionLidia Descripcion DescripcionHembra Orden Datos "
     "idsubcategoriatienta"},
    {"T_TIPOS_CALIFICACIONES_LIDIA",
     "A_Tipos_Calificaciones_Lidia A_Categorias_Lidia CodCalificacionLidia Descripcion DescripcionH Orden "
     "ValorCalificacion PorcGrupo Abreviatura Datos"},
    {"T_TIPOS_PUNTUACIONES_TIENTA",
     "A_Tipos_Puntuaciones_Tienta Descripcion Orden Aprobado puntuatemp puntuatempdes puntuaexp"},
    {"T_TIPOS_PUNTUACIONES_LIDIA",
     "A_Tipos_Puntuaciones_Lidia Descripcion Orden Aprobado puntuatemp puntuatempdes puntuaexp"},
    {"T_PUNTUACIONES_TIENTA",
     "A_Puntuaciones_Tienta A_Tipos_Puntuaciones_Tienta CodPuntuacionTienta Descripcion Valor Apartado Aprobado"},
    {"T_PUNTUACIONES_LIDIA",
     "A_Puntuaciones_Lidia A_Tipos_Puntuaciones_Lidia CodPuntuacionLidia Descripcion Valor Apartado Aprobado"},
    {"T_TIPOS_PUNTUACIONES_ESQUEMA",
     "A_Tipos_Puntuaciones_Esquema Descripcion Orden DescripcionApartado puntuatemp puntuatempdes puntuaexp"},
    {"T_PUNTUACIONES_ESQUEMA",
     "A_Puntuaciones_Esquema A_Tipos_Puntuaciones_Esquema CodPuntuacionEsquema Descripcion Valor"},
    {"T_NOTAS_ESQUEMA", "A_Notas_Calificaciones A_Fichas A_Puntuaciones_Esquema Puntuacion A_Ganaderias"},
    {"T_NOTAS_TIENTA",
     "A_Notas_Calificaciones A_Fichas A_Ganaderias Apartado Puntuacion A_Categorias_Tienta A_Puntuaciones_Tienta "
     "codNotasCalificaciones"},
    {"T_NOTAS_LIDIA",
     "A_Notas_Calificaciones A_Fichas A_Ganaderias Apartado Puntuacion A_Categorias_Lidia A_Puntuaciones_Lidia "
     "codNotasCalificaciones"},
    {"T_CALIFICACIONES_TIENTA",
     "A_Calificaciones_Tienta A_Fichas A_Ganaderias A_Categorias_Tienta A_Subcategorias_Tienta "
     "A_Tipos_Calificaciones_Tienta Codigo CodigoMadre CodCalificacionTienta"},
    {"T_CALIFICACIONES_LIDIA",
     "A_Calificaciones_Lidia A_Fichas A_Ganaderias A_Categorias_Lidia A_Subcategorias_Lidia "
     "A_Tipos_Calificaciones_Lidia Codigo CodigoMadre CodCalificacionLidia"},
    {"T_TIENTAS",
     "A_Tientas A_Fichas A_Ganaderias A_Toreros FechaTienta Lugar LugarRetienta ObserAnimal ObserTorero "
     "FechaRetienta CodTorero HVideo NVideo CVideo Codigo"},
    {"T_TOROS_TIENTA", "A_Fichas A_Ganaderias"},
    {"T_FICHATIENTA", "a_FichaTienta Apartado titulo Calif CodGen1 CodGen10 CodGen20 TipoHoja"},
    {"T_CANON",
     "a_fichas nombreejem codejem nombrep codp nombrem codm Calificacion1 Calificacion60 Calificacion120 caballo "
     "torero conjunto"},
    // Genealogy
    {"T_CONSANGUINIDADMEDIA", "a_consanguinidadmedia fecha machos hembras total"},
    {"T_INFOCONS", "a_infocons a_consanguinidadmedia control fecha titulo a_ganaderia"},
    {"T_INFOCONSH", "a_infocons a_macho a_fichas CONS"},
    {"T_INFORMES_DATOS_GENEALOGIA", "idinforme Nombre Orden observaciones cuartilla fechacreacion vertical siete"},
    {"T_INFORMEDATOSGEN_CONF", "idinforme nombre campo tamano"},
    {"T_INFOCONSFILTRO", "a_informe fechabaja fechanacimiento Vivos crotal guarismo sexo numero"},
    {"T_CAMPOSDATOSGENE", ""},
    // Reproduction
    {"T_LOTES",
     "A_Lotes A_Fichas A_Ganaderias FechaInicio FechaFin FechaGL1 fechafinGL1 A_Explotaciones Explotacion "
     "Observaciones"},
    {"T_HEMBRAS_LOTE",
     "A_Hembras_Lote A_Fichas_Vaca A_Lotes A_Fichas_Semental A_Ganaderias FechaInicio FechaFin Consanguinidad"},
    {"T_POSIBLESVACASLOTE",
     "a_fichas guarismo NumeroIdentificacion Nombre maxFechaFin FechaUltimoParto Numero sexo Fechanacimiento sel"},
    {"T_CONTROL_CUBRICIONES", "A_Lotes a_fichas_vaca Mes1 Mes2 Mes3 Mes4 Mes5 Mes6 Mes7 Mes8 Mes9 Mes10 Mes11"},
    {"T_CUBRICIONES", "A_Fichas A_Ganaderias"},
    {"T_DIAGNOSTICOS_PALPACIONES", "A_Ganaderias"},
    // Bullfights
    {"T_LIDIAS",
     "A_Lidias A_Ganaderias FechaContrato FechaLidia A_Plazas A_Localidades A_Empresarios A_Representantes "
     "PrecioEuros SenalEuros FormaPagoSenal FormaPagoResto Observaciones Pendiente novillada a_destinos "
     "PrecioPesetas SenalPesetas CodPlaza CodEmpresario Nif CodRepresentante CodProvincia CodLocalidad"},
    {"T_TOROS_LIDIA",
     "A_Toros_Lidia A_Fichas A_Lidias A_Ganaderias A_Toreros PrecioEuros PrecioPesetas PesoVivo PesoCanal "
     "OrdenSalida Indultado sobrero Encierro a_trofeos_toro a_trofeos_torero TrofeoToro TrofeoMatador "
     "ObservacionesA ObservacionesT retienta cVideo hVideo nVideo CausaBaja Sigla Sexo"},
    {"T_ENCIERROS",
     "A_Tientas FechaTienta FechaContrato A_Empresarios A_Representantes A_Localidades PrecioEuros SenalEuros "
     "FormaPagoSenal FormaPagoResto Observaciones A_Ganaderias A_Plazas CodPlaza CodEmpresario CodRepresentante "
     "Nif Pendiente PrecioPesetas SenalPesetas"},
    // Movements
    {"T_GRUPOS_VENTA",
     "A_Grupos_Venta FechaVenta A_Ganaderias Sigla Intermediario Comision A_Formas_Pago destinatarioparticular "
     "Observaciones"},
    {"T_EJEMPLARES_GRUPO_VENTA",
     "A_Ejemplares_Grupo A_Grupos_Venta A_Fichas FechaVenta A_Ganaderias Sigla PrecioEuros"},
    {"T_GRUPOS_COMPRA", "A_Grupos_Compra FechaCompra Sigla Observaciones A_Ganaderias vendedor"},
    {"T_EJEMPLARES_GRUPO_COMPRA", "A_Ejemplares_Grupo A_Grupos_Compra A_Fichas PrecioPesetas PrecioEuros"},
    {"T_EJEMPLARES_GRUPO", "A_Fichas"},
    {"T_DESECHOS", "A_Fichas A_Ganaderias"},
    {"T_InformeSacrificios", "A_Fichas marca NIdentificacion fnacimiento"},
    // Sanitary
    {"T_GRUPOS_SANEAMIENTO",
     "A_Grupos_Saneamiento A_Ganaderias FechaTratamiento TipoTratamiento Producto Observaciones tiposaneamiento "
     "EDITANDO"},
    {"T_EJEMPLARES_SANEAMIENTO", "A_Grupos_Saneamiento A_Fichas Dosis"},
    {"T_TIPOS_DESPARASITADO", "CodTiposDesparasitado Descripcion"},
    {"T_COMPLEJOS_VITAMINICOS", "CodComplejosVitaminicos Descripcion"},
    {"T_INFECCIONES", "CodInfecciones Descripcion"},
    {"T_TIPOS_CURAS", "CodTiposCuras Descripcion"},
    {"T_OTROS_TRATAMIENTOS", "CodOtrosTratamientos Descripcion"},
    {"T_CampanaSaneamiento", "Id_CampanaSaneamiento Tipo FechaP FechaComp Producto Observaciones Editando"},
    {"T_Ejem_Campana_Saneamiento", "Id_CamapanaSaneamiento Id_Ficha Positivo"},
    {"T_CONTROLES_SANITARIOS", "A_Ganaderias"},
    // Herd-book documents and the union
    {"T_GL2", "A_Fichas Marca"},
    {"T_GL2_REALIZADOS", "id_gl2_realizados fechaGL2 Finca Mes agno MunicipioFinca ProvinciaFinca a_ganaderia sitio"},
    {"T_EJEMPLARES_GL2", "id_gl2_realizado a_fichas marca impreso enviado"},
    {"T_GL3", "a_RegistroDefinitivo a_fichas marca"},
    {"T_GL3_REALIZADOS", "id_gl3_realizados FechaGL3 Ganadero Propietario Ganaderia Sigla Ciudad a_ganaderia"},
    {"T_EJEMPLARES_GL3", "id_gl3_realizado a_fichas marca impreso enviado fechaEnvio"},
    {"T_GL4", "Marca A_Fichas Sexo Numero FNacimiento Nombre Causa causaUnion"},
    {"T_GL4_REALIZADOS", "id_gl4_realizados FechaGL4 Ganadero Propietario Ganaderia Sigla Ciudad a_ganaderia"},
    {"T_EJEMPLARES_GL4", "id_ejemplar_gl4 id_gl4_realizado a_fichas causa causaUnion marca impreso enviado fechaEnvio"},
    {"T_GL5", "a_fichas a_RegistroDefinitivo"},
    {"T_CLAVES", "a_ganaderia usuario pass"},
    {"T_INCIDENCIAS", "a_fichas incidencia fecha"},
    // Reports
    {"T_TABLAS_INFORMES", "A_Tablas_Informes Descripcion"},
    {"T_INFORMES", "A_INFORMES Descripcion A_Tablas_Informes TAMANO"},
    {"CONSULTAAHORA", "apartado puntuacion d1 d2 d3"},
    {"T_FICHAINDIVIDUAL", "a_fichas Apartado Subapartado Caracteristica Valor Tipo"},
    {"T_PIRAMIDE2", "ano mes mes2 machos hembras"},
    {"T_NFUEGOLIBRES", "numeros"},
    {"T_INFOPIRAMIDE", "A_Piramide A_Fichas Edad Guarismo"},
    {"T_INFORME_FICHA", "linea linea2 linea3 apartado"},
    {"T_CALIFICACIONESMACHOS", "a_fichas a_Calificaciones total"},
    {"T_CALIFICACIONESHEMBRAS", "a_fichas a_Calificaciones total"},
    {"T_PUNTUACIONESMACHOS", "a_fichas a_Puntuaciones total"},
    {"T_PUNTUACIONESHEMBRAS", "a_fichas a_Puntuaciones total"},
    {"T_EJEMPLARCALIDAD", "a_fichas"},
    {"T_ESTCALIFICACION",
     "a_fichas Calificacion Sexo Apartado Subapartado Ordena Descripcion Orden NEjemplaresT NEjemplaresP"},
    {"T_ESTPUNTUACION", "Sexo a_fichas Apartado Descripcion Orden NEjemplaresT NEjemplaresP"},
    {"T_INFOPRODUCCION",
     "a_fichas anos sel Ano1 Ano5 Ano6 Ano10 ano1pro ano5pro ano6pro ano10pro media A_Lotes NumMachos NumHembras"},
    {"CORVINO", "columna1 columna2 NumeroPagina NumeroLinea NumeroHijo A_Fichas Impreso"},
    {"T_INFORME_CALIFICACIONES", "linea apartado"},
    // Utilities
    {"T_FICHAS2", "A_Fichas Sigla Numero FechaGL-5 lineacorvino A_Formas_Pago"},
    {"T_RESENASANTIGUO", "codResena a_resenas"},
    {"T_VALORES_CARACT", "numeroidentificacion costillar paletilla"},
    {"T_ENCASTESO", "A_Fichas"},
    // Tablet
    {"T_CLAVES_IPAD", "a_ganaderia usuario pass"},
    // Photos and videos
    {"T_FOTOS", "A_Fotos A_Fichas archivo titulo predeterminada"},
    {"T_MEDIOS", "A_Medio Titulo Descripcion Unidad RutaDirectorio nserie DriverType HayRuta"},
    {"T_VIDEOS", "A_Video A_Fichas A_Medio Unidad RutaDirectorio NombreArchivo Titulo Descripcion"},
    {"T_REPORTAJE", "archivo codejem Resultado"},
};

// Made by the start-up steps or by the windows that use them, not installed.
inline constexpr const char* kTablasDeEjecucion[] = {"T_VIDEOS_URL",          "T_AUX_LOTE_MAX", "T_AUX_LOTE_1",
                                                     "T_AUX_LOTE_8",          "Q_VIDEOS",       "T_TEMP",
                                                     "T_COHERENCIA_REGISTRO", "T_InfRegistro",  "APP_CONFIG"};

// Each name is that of an installed table plus "_GEN", and the type comparison depends on it:
// T_FICHAS_GEN is cut back to T_FICHAS. Columns shared with the source must have the same declared
// type there, so changing a type in one script means changing it in the other. Their order may
// differ, and so may their capitals, as in A_Puntuaciones_lidia against A_Puntuaciones_Lidia,
// since SQLite ignores case in column names. Key columns such as A_Toreros are ordinary columns
// here, without PRIMARY KEY. A test fixes the number of entries, so adding a table means updating
// that count too.
inline constexpr TablaEsperada kTablasGenealogia[] = {
    {"T_PUNTUACIONES_TIENTA_GEN",
     "A_Puntuaciones_Tienta CodPuntuacionTienta Descripcion Apartado Aprobado Valor A_Tipos_Puntuaciones_Tienta"},
    {"T_TIENTAS_GEN",
     "A_Tientas A_Toreros FechaTienta FechaRetienta Lugar LugarRetienta ObserAnimal ObserTorero CodTorero HVideo "
     "NVideo CVideo Codigo A_Fichas A_Ganaderias"},
    {"T_PUNTUACIONES_LIDIA_GEN",
     "A_Puntuaciones_lidia CodPuntuacionlidia Descripcion Apartado Aprobado Valor A_Tipos_Puntuaciones_lidia"},
    {"T_TIPOS_PUNTUACIONES_TIENTA_GEN",
     "A_Tipos_Puntuaciones_Tienta Descripcion Orden Aprobado PUNTUATEMP PUNTUATEMPDES PUNTUAEXP"},
    {"T_TIPOS_PUNTUACIONES_LIDIA_GEN",
     "A_Tipos_Puntuaciones_lidia Descripcion Orden Aprobado PUNTUATEMP PUNTUATEMPDES PUNTUAEXP"},
    {"T_SUBCATEGORIAS_TIENTA_GEN",
     "A_Subcategorias_Tienta CodCalificacionTienta Descripcion DescripcionHembra Orden A_Categorias_Tienta Datos"},
    {"T_SUBCATEGORIAS_LIDIA_GEN",
     "A_Subcategorias_lidia CodCalificacionlidia Descripcion DescripcionHembra Orden A_Categorias_lidia Datos"},
    {"T_CATEGORIAS_TIENTA_GEN", "A_Categorias_Tienta CodCategoriasTienta Descripcion Datos"},
    {"T_CATEGORIAS_LIDIA_GEN", "A_Categorias_lidia CodCategoriaslidia Descripcion Datos"},
    {"T_TIPOS_CALIFICACIONES_TIENTA_GEN",
     "A_Tipos_Calificaciones_Tienta CodCalificacionTienta Descripcion DescripcionH Orden A_Categorias_Tienta Datos "
     "ValorCalificacion PorcGrupo titulo ABREVIATURA"},
    {"T_TIPOS_CALIFICACIONES_LIDIA_GEN",
     "A_Tipos_Calificaciones_lidia CodCalificacionlidia Descripcion DescripcionH Orden A_Categorias_lidia Datos "
     "ValorCalificacion PorcGrupo ABREVIATURA"},
    {"T_TIPOS_CARACTERISTICAS_GEN",
     "A_Tipos_Caracteristicas CodCaracteristica Descripcion DescripcionH Orden A_Apartados Datos"},
    {"T_APARTADOS_GEN", "A_Apartados codApartados Descripcion Mostrar Orden Datos Hereda"},
    {"T_SUBAPARTADOS_GEN", "A_SubAPartados CodCalificacion Descripcion DescripcionHembra Orden A_Apartados Datos"},
    {"T_CARACTERISTICAS_GEN",
     "A_Caracteristricas Codigo CodigoMadre A_Apartados A_SubApartados CodCaracteristica A_Tipos_Caracteristicas "
     "A_Fichas A_Ganaderias Datos"},
    {"T_DESTINOS_GEN", "A_Destinos codDestino Descripcion Cubricion Ganaderia Sexo GL3"},
    {"T_TOREROS_GEN", "A_Toreros Nombre Telefono Observaciones codTorero"},
    {"T_RESENAS_GEN", "A_Resenas codResena Abreviatura Desc_M Desc_H Basico"},
    {"T_FICHAS_GEN",
     "a_fichas CausaBaja codMadre codPadre codDestino FechaBaja FechaDestete FechaNacimiento FechaUltimoParto "
     "A_Destinos Nombre Numero Observaciones Resena Sexo Sigla NumeroIdentificacion Explotacion FechaAlta A_Padre "
     "A_Madre Reproductor sel PuntuaTemp Tentado"},
    {"T_CALIFICACIONES_TIENTA_GEN",
     "A_Calificaciones_Tienta Codigo CodigoMadre A_Categorias_Tienta A_Subcategorias_Tienta CodCalificacionTienta "
     "A_Tipos_Calificaciones_Tienta A_Fichas a_ganaderias"},
    {"T_CALIFICACIONES_LIDIA_GEN",
     "A_Calificaciones_Lidia Codigo CodigoMadre A_Categorias_Lidia A_Subcategorias_Lidia CodCalificacionLidia "
     "A_Tipos_Calificaciones_Lidia A_Fichas a_ganaderias"},
    {"T_NOTAS_TIENTA_GEN",
     "A_Notas_Calificaciones codNotasCalificaciones Apartado Puntuacion A_Fichas A_Puntuaciones_Tienta a_ganaderias"},
    {"T_NOTAS_LIDIA_GEN",
     "A_Notas_Calificaciones codNotasCalificaciones Apartado Puntuacion A_Fichas A_Puntuaciones_lidia a_ganaderias"},
};

}  // namespace prueba
