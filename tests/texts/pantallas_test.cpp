// The screen texts under the codes the screens depend on: Spanish, Argentine, key displays, fixed empties, formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "idiomas_prueba.h"
#include "texts/catalogo.h"
#include "texts/tablas.h"
#include "texts/tx_KLBSponsors.h"
#include "texts/tx_KLBWinEditorJug.h"
#include "texts/tx_KLBWinMultiJugador.h"
#include "texts/tx_KLBWinficharentranador.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_Online.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"
#include "texts/tx_contrato.h"
#include "texts/tx_editorequipacion.h"
#include "texts/tx_klb8dlgordenacion.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_klbwincaja.h"
#include "texts/tx_klbwincartera.h"
#include "texts/tx_klbwincatering.h"
#include "texts/tx_klbwindirectiva.h"
#include "texts/tx_klbwindorsales.h"
#include "texts/tx_klbwineditorequi.h"
#include "texts/tx_klbwinestadioneo.h"
#include "texts/tx_klbwinestadoofertas.h"
#include "texts/tx_klbwinestremodelar.h"
#include "texts/tx_klbwinestresumen.h"
#include "texts/tx_klbwinestvallas.h"
#include "texts/tx_klbwinfichaj.h"
#include "texts/tx_klbwinfichaj_datosp.h"
#include "texts/tx_klbwinfichaj_entrenar.h"
#include "texts/tx_klbwinfichaj_fisio.h"
#include "texts/tx_klbwinfichaj_historial.h"
#include "texts/tx_menuspartido.h"
#include "texts/tx_klbwinfichaj_renovar.h"
#include "texts/tx_klbwingaleriagoles.h"
#include "texts/tx_klbwinhighlights.h"
#include "texts/tx_klbwinjuveniles.h"
#include "texts/tx_klbwinmenuprincipal2.h"
#include "texts/tx_klbwinneoentrenamiento.h"
#include "texts/tx_klbwinplantilla.h"
#include "texts/tx_klbwintacticas.h"
#include "texts/tx_klbwintacticasav.h"
#include "texts/tx_misc.h"
#include "texts/tx_pantallacalendario.h"
#include "texts/tx_pantallapartido.h"
#include "texts/tx_pantallavisionadopartidos.h"
#include "texts/tx_plantilla.h"
#include "texts/tx_ventanaopciones.h"

namespace {

class TextosPantallas : public idiomas_prueba::ConIdioma {};

// One text of the main table, as the catalogue holds it.
struct STexto {
    std::string sClave;     // "KEY" or "KEY#n"
    const char* const* pp;  // the text pointer
};

// Every text of a context of the main table, list elements one by one.
std::vector<STexto> TextosDe(const char* pszContexto)
{
    std::vector<STexto> a;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const auto& e = textos::g_aCatalogo[i];
        if (e.eTabla != textos::ETabla::Principal || std::strcmp(e.pszContexto, pszContexto) != 0)
            continue;
        for (size_t k = 0; k < e.nElementos; ++k)
            a.push_back({std::string(e.pszClave) + (e.bLista ? "#" + std::to_string(k) : ""), &e.ppTextos[k]});
    }
    return a;
}

// String n of a text, as the readers that ask for further forms see it.
std::string Cadena(const char* p, int n)
{
    const char* q = p;
    for (int i = 0; i < n && *q; ++i)
        q += std::strlen(q) + 1;
    return *q ? q : p;
}

template <typename... T>
std::string Formato(const char* pszFormato, T... args)
{
    char sz[512];
    std::snprintf(sz, sizeof sz, pszFormato, args...);
    return sz;
}

// The Argentine vocabulary where the screens show it, and the texts that Argentine leaves empty.
TEST_F(TextosPantallas, EspanolYArgentino)
{
    const std::vector<idiomas_prueba::SEspanolArgentino> aCasos = {
        {&tx_pantallacalendario::meses[0], "ENERO", "ENERO"},
        {&tx_pantallacalendario::mon3[0], "ENE", "ENE"},
        {&tx_pantallacalendario::meses[11], "DICIEMBRE", "DICIEMBRE"},
        {&tx_pantallacalendario::mon3[11], "DIC", "DIC"},
        {&tx_pantallacalendario::TEXT_CALENDARIO, "EL CALENDARIO", "EL FIXTURE"},
        {&tx_pantallacalendario::TX_DAY_SHORT[0], "L", "L"},
        {&tx_pantallacalendario::TX_DAY_SHORT[6], "D", "D"},
        {&tx_pantallapartido::TEXT_TERRENOJUEGO, "Terreno de juego:", "Cancha:"},
        {&tx_pantallapartido::TEXT_SECO, "seco", "seca"},
        {&tx_pantallapartido::TEXT_EMBARRADO, "embarrado", "embarrada"},
        {&tx_pantallapartido::TEXT_ENCHARCADO, "encharcado", "encharcada"},
        {&tx_pantallapartido::TEXT_NEVADO, "nevado", "nevada"},
        {&tx_pantallapartido::TEXT_NORMAL, "normal", "normal"},
        {&tx_pantallapartido::TEXT_PROPIAPUERTA, " (PP)", " (PP)"},
        {&tx_klb8dlgordenacion::TX_TOOL_PARADAS, "Disparos detenidos (solo porteros)", "Tiros atajados(sólo arqueros)"},
        {&tx_klbgfx_dialog::TEXTO_CARTERA, "CARTERA", "LISTA JUG."},
        {&tx_klbwincatering::TX_CFT_PERRITO[0], "PERRITO CALIENTE", "PANCHO"},
        {&tx_klbwincatering::TX_CFT_PERRITO[1], "perrito caliente", "pancho"},
        {&tx_klbwinestadioneo::TX_VERESTADIO, "ver estadio", "ver estadio"},
        {&tx_MIXED::TX_SI, "SÍ", "SÍ"},  // the answer beside a criterion, an objective, an injury
        {&tx_klbwinestadioneo::TX_T_REMODELACINO, "TOTAL REMODELACION", "TOTAL REMODELACION"},
        {&tx_klbwinestremodelar::TX_CONSTRUIR_GRADA, "CONSTRUIR GRADA", "CONSTRUIR GRADA"},
        {&tx_klbwinestvallas::TX_RELLENA, "RELLENA", "RELLENA"},
        {&tx_klbwinestvallas::TX_TOOL_ACEPTAR_SPONSOR, "Pulsa para aceptar este esponsor", "Pulsa para aceptar este esponsor"},
        {&tx_klbwincartera::TEXTO_CARTERADEFICHAJES, "CARTERA DE FICHAJES", "NUEVAS\nCONTRATACIONES"},
        {&tx_klbwinestadoofertas::TEXTO_ESTADODELASOFERTAS, "ESTADO DE LAS OFERTAS", "ESTADO DE LAS\nOFERTAS"},
        {&tx_klbwindorsales::TEXTO_ELIGEPARA, "ELIGE DORSAL PARA ", "ELIGE NÚMERO PARA "},
        {&tx_klbwineditorequi::TX_ALTURA, "PERSONALIZA", "PERSONALIZA"},
        {&tx_klbwinestadoofertas::TX_JUGADOR_NO_RESPONDE,
         "El jugador no te ha respondido, prueba a hacerle otra oferta o cancelar la actual.", "El jugador no te ha respondido, prueba a hacerle otra oferta o cancelar la actual."},
        {&tx_klbwinfichaj::TX_METER_CARTERA, "METER EN CARTERA", "METER EN CARTERA"},
        {&tx_klbwinfichaj::TX_CARTERA_LLENA, "La cartera de jugadores está llena o no se pueden añadir jugadores.", "La cartera de jugadores está llena o no se pueden añadir jugadores."},
        {&tx_klbwinfichaj_datosp::TEXTO_CESION, "- CEDIDO", "- CEDIDO"},
        {&tx_klbwinfichaj_historial::TX_LINEAS[8], "Paradas", "Tiros Atajados"},
        {&tx_klbwinfichaj_historial::TX_LINEAS[5], "Trofeos ganados", "Campeonatos ganados"},
        {&tx_klbwinjuveniles::TX_BUSQUEDAOJEADOR[0], "PORTERO", "ARQUERO"},
        {&tx_klbwinjuveniles::TX_BUSQUEDAOJEADOR[1], "REGATE", "GAMBETA"},
        {&tx_klbwinmenuprincipal2::TX_RUEDADP_ELIGE, "ELIGE UN TIPO DE DECLARACIÓN", "ELIGE UN TIPO DE DECLARACIÓN"},
        {&tx_klbwinmenuprincipal2::TX_RUEDADP_BOCAZAS_3, "Sin comentarios", "Sin comentarios"},
        {&tx_klbwintacticas::TX_REALINEA, "Realineación", "Realineación"},
        {&tx_klbwinplantilla::TX_RESERVAS, "Reservas", "Suplentes"},
        {&tx_MIXED::TX_LESIONADOS_2, "Lesionados", "Lesionados"},
        {&tx_KLBWinMultiJugador::TX_NORED, "No se encuentra conexión de red", "No se encuentra conexión de red"},
        {&tx_editorequipacion::TX_EQUIPAB[0], "LOCAL", "LOCAL"},
        {&tx_editorequipacion::TX_EQUIPAB[1], "VISITANTE", "VISITANTE"},
        {&tx_editorequipacion::TX_EQUIPAB[2], "PORTERO", "ARQUERO"},
        {&tx_editorequipacion::TX_PARTEQUIP[1], "PANTALÓN", "PANTALÓN"},
        {&tx_editorequipacion::TX_GUARDAR_DATOS_GUARDAR,
         "¿Quieres GUARDAR las modificaciones?\n\nSÍ: Guarda los cambios.\n\nNO: No guarda los cambios.", "¿Quieres GUARDAR las modificaciones?\n\nSÍ: Guarda los cambios.\n\nNO: No guarda los cambios."},
        {&tx_editorequipacion::TX_GUARDAR_DATOS_SEL_EQUI,
         "¿Quieres GUARDAR las modificaciones antes de seleccionar otro equipo?\n\nSÍ: Guarda los cambios.\n\nNO: No guarda "
         "los cambios.",
         "¿Quieres GUARDAR las modificaciones antes de seleccionar otro equipo?\n\nSÍ: Guarda los cambios.\n\nNO: No guarda "
         "los cambios."},
        {&tx_editorequipacion::TX_RESTnJUGnEQUI, "TODOS", "TODOS"},
        {&tx_KLBWinEditorJug::TX_TIPOSPELO[0], "Calvo", "Calvo"},
        {&tx_KLBWinEditorJug::TX_TIPOSPELO[6], "Raya", "Raya"},
        {&tx_KLBWinEditorJug::TX_TIPOSBARBA[3], "Barba", "Barba"},
        {&tx_KLBWinEditorJug::TX_TEXTOS_TIPOSBARBA[5], "Castaño", "Castaño"},
        {&tx_KLBWinEditorJug::TX_TIPOSPIEL[3], "Oriental", "Oriental"},
        {&tx_misc::TX_LIGAS[1], "COPAS", "TROFESO"},
        {&tx_misc::TX_TEMPORADA_B[0], "TEMPORADA", "CAMPEONATO"},
        {&tx_KLBWinficharentranador::m_szTablaLevel[0], "Patético.", "Patético."},
        {&tx_KLBWinficharentranador::m_szTablaLevel[4], "Normal", "Normal"},
        {&tx_KLBWinficharentranador::m_szTablaLevel[9], "Élite", "Élite"},
        {&tx_KLBWinficharentranador::TX_NIVELENTRENADOR, "NIVEL DE LA TEMPORADA DEL ENTRENADOR",
         "NIVEL DE LA TEMPORADA DEL ENTRENADOR"},
        {&tx_KLBWinficharentranador::TX_CARTERA, "CARTERA", "LISTA JUG."},
        {&tx_contrato::TX_YEAR, " año", " año"},
    };
    idiomas_prueba::ComprobarEspanolArgentino(aCasos);
}

// Whole groups that one code shows in Spanish, as the screens rely on.
TEST_F(TextosPantallas, GruposVaciosOEnEspanol)
{
    struct SGrupo {
        const char* pszNombre;
        int32_t nCodigo;
        const char* pszContexto;
        bool (*pIncluye)(const std::string& sClave);  // null: every text of the context
        bool bVacio;                                    // empty, or else the Spanish text
    };
    const auto todos = static_cast<bool (*)(const std::string&)>(nullptr);
    const std::vector<SGrupo> aGrupos = {
        {"Argentine multiplayer", 2, "tx_KLBWinMultiJugador", todos, false},
        {"Argentine create-game", 2, "tx_KLBWinCrearPartida", todos, false},
        {"Argentine key definition", 2, "tx_KLBWinControlesMultijugador", todos, false},
        {"Argentine main options' help", 2, "tx_KLBWinMainOption",
         [](const std::string& s) { return s.rfind("TX_AYUDA", 0) == 0; }, false},
        {"Argentine main options' labels", 2, "tx_KLBWinMainOption",
         [](const std::string& s) { return s.rfind("TX_AYUDA", 0) != 0; }, false},
        {"Argentine game-created", 2, "tx_KLBWinPartidaCreada", todos, false},
        {"Argentine online", 2, "tx_Online", todos, false},
        {"Argentine appearance editor", 2, "tx_KLBWinEditorJug", todos, false},
        {"Argentine sponsors", 2, "tx_KLBSponsors", todos, false},
        {"Argentine coach contract", 2, "tx_entrenad", todos, false},
        {"Argentine advanced tactics pages", 2, "tx_klbwintacticasav",
         [](const std::string& s) { return s.rfind("TX_TACTICAS_", 0) == 0; }, false},
        {"Argentine coach hiring", 2, "tx_KLBWinficharentranador",
         [](const std::string& s) { return s != "TX_NIVELENTRENADOR" && s != "TX_CARTERA"; }, false},
        {"Argentine newest hoarding texts", 2, "tx_klbwinestvallas",
         [](const std::string& s) {
             return s == "TX_RELLENA" || s == "TX_COMPRADAS" || s.find("PORCOMPRAR") != std::string::npos ||
                    s.find("SPONSOR") != std::string::npos;
         },
         false},
        {"Argentine press conference", 2, "tx_klbwinmenuprincipal2",
         [](const std::string& s) { return s != "TX_RUEDADP_ELIGE"; }, false},
        {"Argentine day heads", 2, "tx_pantallacalendario",
         [](const std::string& s) { return s.rfind("TX_DAY_SHORT", 0) == 0; }, false},
    };
    Aplicar(1);
    std::vector<std::vector<std::string>> aEspanol;
    for (const auto& g : aGrupos) {
        aEspanol.emplace_back();
        for (const auto& t : TextosDe(g.pszContexto))
            aEspanol.back().push_back(*t.pp);
    }
    for (size_t i = 0; i < aGrupos.size(); ++i) {
        const auto& g = aGrupos[i];
        Aplicar(g.nCodigo);
        const auto aTextos = TextosDe(g.pszContexto);
        ASSERT_EQ(aTextos.size(), aEspanol[i].size()) << g.pszNombre;
        int nVistos = 0;
        for (size_t k = 0; k < aTextos.size(); ++k) {
            if (g.pIncluye && !g.pIncluye(aTextos[k].sClave))
                continue;
            ++nVistos;
            EXPECT_STREQ(*aTextos[k].pp, g.bVacio ? "" : aEspanol[i][k].c_str()) << g.pszNombre << ": " << aTextos[k].sClave;
        }
        EXPECT_GT(nVistos, 0) << g.pszNombre;
    }
}

// A drill's name is two lines, and the second never repeats the first (the Italian continuous run
// read "CORSA CORSA").
TEST_F(TextosPantallas, LaSegundaLineaDeUnEjercicioNoRepiteLaPrimera)
{
    for (int32_t n = 1; n <= 7; ++n) {
        Aplicar(n);
        auto comprobar = [n](const char* const* lineas, size_t num, const char* tabla) {
            for (size_t i = 0; i + 1 < num; i += 2)
                if (*lineas[i])
                    EXPECT_STRNE(lineas[i], lineas[i + 1]) << tabla << "[" << i << "], code " << n;
        };
        comprobar(tx_klbwinneoentrenamiento::TX_NAMETRAINING1, std::size(tx_klbwinneoentrenamiento::TX_NAMETRAINING1),
                  "TX_NAMETRAINING1");
        comprobar(tx_klbwinneoentrenamiento::TX_NAMETRAINING2, std::size(tx_klbwinneoentrenamiento::TX_NAMETRAINING2),
                  "TX_NAMETRAINING2");
    }
}

// Second lines of one-line drill names and first page names stay empty whatever the language.
TEST_F(TextosPantallas, LineasVaciasEnTodosLosIdiomas)
{
    const char* const* const apVacios[] = {
        &tx_klbwinneoentrenamiento::TX_NAMETRAINING1[17], &tx_klbwinneoentrenamiento::TX_NAMETRAINING1[31],
        &tx_klbwinneoentrenamiento::TX_NAMETRAINING2[11], &tx_klbwinneoentrenamiento::TX_NAMETRAINING2[25],
        &tx_klbwintacticasav::TX_TACTICAS_B[0],           &tx_klbwintacticasav::TX_TACTICAS_B[1],
        &tx_klbwintacticasav::TX_TACTICAS_B[2]};
    for (int32_t n = 1; n <= 7; ++n) {
        Aplicar(n);
        for (const auto* p : apVacios)
            EXPECT_STREQ(*p, "") << "code " << n;
    }
    // Every Argentine text of the training, tactics and settings screens that Spanish fills is filled.
    for (const char* pszContexto : {"tx_klbwinneoentrenamiento", "tx_klbwinrecordmanager", "tx_klbwintacticas",
                                    "tx_klbwintacticasav", "tx_klbwintiradores", "tx_klbwinniveles", "tx_klbwinopciones",
                                    "tx_klbwinseleccion", "tx_klbwinseleccionpaises", "tx_klbwinseleccionpro"}) {
        Aplicar(1);
        const auto aTextos = TextosDe(pszContexto);
        std::vector<bool> aLleno;
        for (const auto& t : aTextos)
            aLleno.push_back(**t.pp != '\0');
        Aplicar(2);
        for (size_t k = 0; k < aTextos.size(); ++k) {
            EXPECT_EQ(**aTextos[k].pp != '\0', aLleno[k]) << pszContexto << " " << aTextos[k].sClave;
        }
    }
}

TEST_F(TextosPantallas, VisualizacionDeClaves)
{
    Aplicar(0);
    const std::vector<std::pair<const char* const*, const char*>> aCasos = {
        {&tx_pantallacalendario::TX_DAY_SHORT[0], "TX_DAY_SHORT#0(tx_pantallacalendario)"},
        {&tx_klbwinestvallas::TX_TOOL_PORCOMPRAR, "TX_TOOL_PORCOMPRAR(tx_klbwinestvallas)"},
        {&tx_klbwinestvallas::TX_TOOL_PORCOMPRAR_2, "TX_TOOL_PORCOMPRAR(tx_klbwinestvallas)"},
        {&tx_klbwinestvallas::TX_TOOL_PORCOMPRAR_4, "TX_TOOL_PORCOMPRAR(tx_klbwinestvallas)"},
        {&tx_klbwinmenuprincipal2::TX_RUEDADP_BOCAZAS_3, "TX_RUEDADP_BOCAZAS(tx_klbwinmenuprincipal2)"},
        {&tx_klbgfx_dialog::TEXTO_AYUDATEXT, "TEXTO_AYUDATEXT(tx_klbgfx_dialog)"},
        {&tx_klbwinfichaj_entrenar::CKLBWinEntrenamientoSection_m_szDia[6],
         "CKLBWinEntrenamientoSection_m_szDia#6(tx_klbwinfichaj_entrenar)"},
        {&tx_klbwinneoentrenamiento::TX_NAMETRAINING1[31], "TX_NAMETRAINING1#31(tx_klbwinneoentrenamiento)"},
        {&tx_editorequipacion::TX_GUARDAR_DATOS_GUARDAR, "TX_GUARDAR_DATOS_GUARDAR(tx_editorequipacion)"},
        {&tx_klb8dlgordenacion::TX_TOOL_GOLES, "TX_TOOL_GOLES(tx_klb8dlgordenacion)"},
        {&tx_klbwinfichaj_historial::TX_TOOL_GOLES, "TX_TOOL_GOLES(tx_klbwinfichaj_historial)"},
        {&tx_KLBSponsors::TF_SPONSOR_MARGEN_s_u, "TF_SPONSOR_MARGEN_s_u(tx_KLBSponsors)"},
    };
    for (const auto& [pp, psz] : aCasos)
        EXPECT_STREQ(*pp, psz);
    // Texts that share a display stay distinct texts.
    Aplicar(1);
    EXPECT_STRNE(tx_klbwinmenuprincipal2::TX_RUEDADP_BOCAZAS, tx_klbwinmenuprincipal2::TX_RUEDADP_BOCAZAS_2);
    EXPECT_STRNE(tx_klbwinestvallas::TX_TOOL_PORCOMPRAR_3, tx_klbwinestvallas::TX_TOOL_PORCOMPRAR_4);
}

// The same path in every language; a tooltip key of two contexts keeps each context's text.
TEST_F(TextosPantallas, MismoTextoYClavesDeDosContextos)
{
    for (int32_t n = 1; n <= 7; ++n) {
        Aplicar(n);
        EXPECT_STREQ(tx_klbgfx_dialog::TEXTO_AYUDATEXT, "ayuda\\general.htm") << "code " << n;
    }
    Aplicar(1);
    EXPECT_STREQ(tx_klb8dlgordenacion::TX_TOOL_GOLES, "Goles marcados por el jugador");
    EXPECT_STREQ(tx_klbwinfichaj_historial::TX_TOOL_GOLES, "Goles marcados");
    EXPECT_STREQ(tx_ventanaopciones::TX_NIEBLA, "Clima:");
    EXPECT_STREQ(tx_ventanaopciones::TX_CONFIG_CLIMA, "Clima:");
    EXPECT_STREQ(tx_klbwinestresumen::TX_MARCADORES0, "MANUAL");
    EXPECT_STREQ(tx_editorequipacion::TX_REST1JUG1EQUI, tx_editorequipacion::TX_REST1CAM1EQUI);
    for (const char* p : {tx_klbwinfichaj_historial::TX_TOOL_15_30, tx_klbwinfichaj_historial::TX_TOOL_30_45,
                          tx_klbwinfichaj_historial::TX_TOOL_45_60, tx_klbwinfichaj_historial::TX_TOOL_60_75,
                          tx_klbwinfichaj_historial::TX_TOOL_75_90})
        EXPECT_STREQ(p, tx_klbwinfichaj_historial::TX_TOOL_1_15) << "the goal-period tooltips share one text";
    EXPECT_STRNE(tx_klbwinfichaj_historial::TX_TOOL_90, tx_klbwinfichaj_historial::TX_TOOL_75_90);
    for (const char* p : {tx_klbwinfichaj_historial::TEXTO_1_15, tx_klbwinfichaj_historial::TEXTO_75_90,
                          tx_klbwinfichaj_historial::TEXTO_90})
        EXPECT_EQ(p[std::strlen(p) - 1], '\'') << p;
    EXPECT_EQ(std::string(tx_klbwinfichaj_historial::TEXTO_90).rfind("+ ", 0), 0u);
    // A text with a second string: the cash summary asks for string 1 for clubs outside Europe.
    EXPECT_EQ(Cadena(tx_klbwincaja::TEXTO_INGRESOSUEFA, 0), "INGRESOS U.E.F.A.");
    EXPECT_EQ(Cadena(tx_klbwincaja::TEXTO_INGRESOSUEFA, 1), "INGRESOS LIBERTADORES");
    Aplicar(2);
    EXPECT_EQ(Cadena(tx_klbwincaja::TEXTO_INGRESOSUEFA, 1), "INGRESOS LIBERTADORES");
}

// Leading and trailing blanks and line breaks that the screens join texts by.
TEST_F(TextosPantallas, BlancosYSaltosDeLinea)
{
    Aplicar(1);
    for (const char* p : {tx_klbwinhighlights::TX_DISPLEJOS, tx_klbwinhighlights::TX_DISPFUERA,
                          tx_klbwinhighlights::TX_DISPALTO, tx_klbwinhighlights::TX_DISPLARGUERO,
                          tx_klbwinhighlights::TX_DISPPOSTE})
        EXPECT_TRUE(std::strncmp(p, "   ", 3) == 0 && p[3] != ' ') << p;
    const std::string sBorrar = tx_klbwingaleriagoles::TX_MSG_BORRAR;
    const std::string sCopiar = tx_klbwingaleriagoles::TX_MSG_COPIAR;
    EXPECT_EQ(sBorrar.rfind("    ", 0), 0u);
    EXPECT_EQ(sBorrar.back(), '\n');
    EXPECT_EQ(sCopiar.rfind("    ", 0), 0u);
    EXPECT_EQ(sCopiar.substr(sCopiar.size() - 2), "\n\n");
    for (const char* p : {tx_KLBWinMultiJugador::TX_AYUDA_RED, tx_KLBWinMultiJugador::TX_AYUDA_MODEM,
                          tx_KLBWinMultiJugador::TX_AYUDA_SERIE})
        EXPECT_EQ(std::string(p).substr(std::strlen(p) - 2), " \n") << p;
    EXPECT_NE(tx_KLBWinMultiJugador::TX_AYUDA_ONLINE[std::strlen(tx_KLBWinMultiJugador::TX_AYUDA_ONLINE) - 1], '\n');
    EXPECT_NE(std::string(tx_klbwinfichaj::TX_CONFIRMADESPEDIR).find("?\n\nSi lo hace"), std::string::npos);
    const std::string sFirmado = tx_klbwinfichaj_renovar::TX_YAHAFIRMADOSUIGUIENTETEMP;
    EXPECT_EQ(std::count(sFirmado.begin(), sFirmado.end(), '\n'), 1);
}

// The screens' format texts with the arguments their callers pass.
TEST_F(TextosPantallas, Formatos)
{
    Aplicar(1);
    EXPECT_EQ(Formato(tx_pantallavisionadopartidos::TEXT_PARTSEM, 3u, 7u, 2000u, 9u, 7u, 2000u),
              "PARTIDOS DE 3-7-2000 A 9-7-2000");
    EXPECT_EQ(Formato(tx_klbwincaja::TEXTO_DEL_AL, 28u, 6u, 2000u, 4u, 7u, 2000u), "Del 28-6-2000 al 4-7-2000");
    EXPECT_EQ(Formato("%u %s", 3u, tx_klbwincaja::TEXTO_EMPLEADOSCAJA), "3  empleados");
    EXPECT_STREQ(tx_klbwincaja::TEXTO_UNEMPLEADO, "1 empleado");
    EXPECT_EQ(Formato(tx_klbwinfichaj::TX_NOPUEDESBAJARALFILIAL, 10u),
              "No puedes bajar al filial a un jugador\nque haya participado en 10 partidos o más.");
    EXPECT_EQ(Formato(tx_klbwinfichaj_fisio::TEXTO_GRUPOS, "3"), "Grupo 3");
    EXPECT_EQ(Formato(tx_klbwinestvallas::TX_OFERTASRECIBIDAS, tx_klbwinestvallas::TX_SURM),
              "OFERTAS RECIBIDAS PARA LA ZONA SUR");
    EXPECT_EQ(Formato(tx_klbwinhighlights::TX_CORNER, "Equipo"), "Córner para el Equipo");
    EXPECT_EQ(Formato(tx_klbwinhighlights::TX_GOLPP, "Jugador", "Equipo"), "Gol de Jugador (Equipo) (p.p.)");
    EXPECT_EQ(Formato(tx_KLBSponsors::TF_SPONSOR_DURACION_d_s, 3, "s"), "\nDurante 3 temporadas.");
    EXPECT_EQ(Formato(tx_KLBSponsors::TF_SPONSOR_RESTODURACION_d_s, 1, ""), "\nTe quedan 1 temporada.");
    EXPECT_EQ(Formato(tx_KLBSponsors::TF_SPONSOR_MARGEN_s_u, "1.000", 3u), " +1.000 por partido dentro de los 3 primeros puestos.");
    EXPECT_EQ(Formato(tx_Online::TF_HORAS_s, 5u), "5 H.");
    EXPECT_EQ(Formato(tx_KLBWinficharentranador::TX_JUGADOR_N, 2u), "Jugador nº2");
    EXPECT_EQ(Formato("%s-%u", tx_editorequipacion::TX_PATRONEQUIP[0], 2u), "TIPO-2");
    Aplicar(2);
    EXPECT_EQ(Formato(tx_pantallavisionadopartidos::TEXT_PARTSEM, 3u, 7u, 99u, 9u, 7u, 99u), "PARTIDOS DE 3/7/99 A 9/7/99");
    EXPECT_EQ(Formato(tx_klbwinhighlights::TX_SAQUEPENALTY, "Jugador"), "Penal tirado por Jugador");
    // Argentine shares the Spanish sponsor terms.
    EXPECT_EQ(Formato(tx_KLBSponsors::TF_SPONSOR_INCCOPA_s, "1", "2", "COPA"), " +1 por jugar y 2 cada partido de la COPA.");
    // The board's bonus for the season's objective is labelled by the objective's name alone where
    // the language's word for "for" would leave its capital mid-label ("Per Metà classifica").
    for (int32_t idioma : {4, 6, 3}) {
        Aplicar(idioma);
        EXPECT_EQ(Formato(tx_klbwindirectiva::TEXTO_POROBJETIVO, "Permanencia"), "Permanencia") << idioma;
    }
    // The national cup's name carries its own word for a cup ("Copa del Rey", "FA Cup"): the sponsor
    // terms add none after it.
    EXPECT_EQ(Formato(tx_KLBSponsors::TF_SPONSOR_INCCOPA_s, "1", "2", "Copa del Rey"),
              " +1 for playing and 2 for each match of the Copa del Rey.");
    EXPECT_EQ(Formato(tx_KLBSponsors::TF_SPONSOR_COPA_s, "1", "FA Cup"), " +1 if you play the FA Cup.");
    Aplicar(7);
    EXPECT_EQ(Formato(tx_klbwinfichaj::TX_NOPUEDESBAJARALFILIAL, 10u),
              "Sie können diesen Spieler nicht in die\n2. Mannschaft absteigen lassen, da er 10 Spiele\n"
              "in der 1. Mannschaft absolviert hat");
}

// The sponsor terms name the national cup whole, in each language's phrase: the name carries its own
// noun for a cup, so the phrase adds none ("la copa Copa del Rey", "im Pokal Deutscher Pokal").
TEST_F(TextosPantallas, LosTerminosDelSponsorNombranLaCopaUnaVez)
{
    const struct {
        int32_t nIdioma;
        const char* pszConPartidos;  // the Spanish cup, with an amount per match
        const char* pszSoloJugar;    // the French cup, for taking part
    } casos[] = {
        {1, " +1 por jugar y 2 cada partido de la Copa del Rey.", " +3 si juegas la Copa de Francia."},
        {2, " +1 por jugar y 2 cada partido de la Copa del Rey.", " +3 si juegas la Copa de Francia."},
        {3, " +1 for playing and 2 for each match of the Copa del Rey.", " +3 if you play the French Cup."},
        {4, " +1 per la partecipazione e 2 per ogni partita della Copa del Rey.", " +3 se giochi la Coppa di Francia."},
        {5, " +1 pour la participation et 2 par match de la Copa del Rey.", " +3 si vous jouez la Coupe de France."},
        {6, " +1 per jugar i 2 per cada partit de la Copa del Rei.", " +3 si jugues la Copa de França."},
        {7, " +1 für die Teilnahme und 2 für jedes Pokalspiel (Copa del Rey).",
         " +3, wenn Sie am Pokal teilnehmen (Französischer Pokal)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "language " << c.nIdioma);
        Aplicar(c.nIdioma);
        EXPECT_EQ(Formato(tx_KLBSponsors::TF_SPONSOR_INCCOPA_s, "1", "2", tx_comp_es::CREY_NAME), c.pszConPartidos);
        EXPECT_EQ(Formato(tx_KLBSponsors::TF_SPONSOR_COPA_s, "3", tx_comp::TX_CFRANCE_NAME), c.pszSoloJugar);
    }
}

// The offer states are each language's own sentences: French and Catalan read no Spanish on the state
// of offers, and every state ends in a full stop as the Spanish ones do.
TEST_F(TextosPantallas, EstadosDeOfertaEnSuIdioma)
{
    Aplicar(1);
    std::vector<std::string> aEspanol;
    for (const auto& t : TextosDe("tx_plantilla"))
        aEspanol.push_back(*t.pp);
    ASSERT_EQ(aEspanol.size(), 23u);
    for (int32_t n : {3, 4, 5, 6, 7}) {
        Aplicar(n);
        const auto aTextos = TextosDe("tx_plantilla");
        ASSERT_EQ(aTextos.size(), aEspanol.size());
        for (size_t k = 0; k < aTextos.size(); ++k) {
            const std::string s = *aTextos[k].pp;
            ASSERT_FALSE(s.empty()) << n << " " << aTextos[k].sClave;
            EXPECT_EQ(s.back(), '.') << n << " " << aTextos[k].sClave << ": " << s;
            EXPECT_NE(s, aEspanol[k]) << n << " " << aTextos[k].sClave;
            EXPECT_NE(s + ".", aEspanol[k]) << n << " " << aTextos[k].sClave;
        }
    }
    Aplicar(5);
    EXPECT_STREQ(tx_plantilla::TX_NOVALIDAJUGADOR, "Offre non valable.");
    Aplicar(6);
    EXPECT_STREQ(tx_plantilla::TX_NOVALIDAJUGADOR, "Oferta no vàlida.");
}

// Texts of other languages that differ in form from the Spanish ones.
// The player card's training page names its days as the training screen does, in capitals: the
// weekday's own text upper-cased, accents kept ("MIÉRCOLES", "SÁBADO", "LUNEDÌ").
TEST_F(TextosPantallas, LosDiasDeLaFichaSonLosDeLaSemanaEnMayusculas)
{
    // Windows-1252 capitals, as the screens write a caption in capitals.
    const auto mayusculas = [](const char* t) {
        std::string s;
        for (; *t; ++t) {
            unsigned char c = static_cast<unsigned char>(*t);
            if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
                c = static_cast<unsigned char>(c - 0x20);
            s += static_cast<char>(c);
        }
        return s;
    };
    for (int32_t nCodigo : {1, 3, 4, 5, 6, 7}) {
        Aplicar(nCodigo);
        for (int d = 0; d < 7; ++d) {
            // The weekday's second string where it has two, as the training screen takes it.
            const char* dia = tx_MIXED::TX_DIASM[d];
            const char* segunda = dia + std::strlen(dia) + 1;
            EXPECT_EQ(tx_klbwinfichaj_entrenar::CKLBWinEntrenamientoSection_m_szDia[d],
                      mayusculas(*segunda ? segunda : dia))
                << "code " << nCodigo << ", day " << d;
        }
    }
}

// The in-match menus' titles take one form in every language, the capitals of the pause menu's
// options and of the other titles ("Opciones" and "Opciones de Sonido" stood beside "OPCIONES
// GRÁFICAS"), and German writes its compounds as one word ("SOUND OPTIONEN", "KAMERA-OPTIONEN"
// beside "GRAFIKOPTIONEN").
TEST_F(TextosPantallas, LosTitulosDeLosMenusDelPartidoVanEnMayusculas)
{
    const auto minuscula = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || c == 0x9A || c == 0x9C || c == 0x9E || (c >= 0xE0 && c != 0xF7);
    };
    using namespace tx_menuspartido;
    const char* const* titulos[] = {&TX_TITULO_PAUSA,      &TX_TITULO_CAMBIOS,  &TX_TITULO_CONTROLES,
                                    &TX_TITULO_CAMARAS,    &TX_TITULO_GRAFICOS, &TX_TITULO_RESOLUCION,
                                    &TX_TITULO_SONIDO,     &TX_TITULO_CIERRE,   &TX_TITULO_TANDA};
    for (int32_t nCodigo = 1; nCodigo <= 7; ++nCodigo) {
        Aplicar(nCodigo);
        for (const char* const* pp : titulos) {
            const std::string t = *pp;
            EXPECT_FALSE(t.empty()) << "code " << nCodigo;
            EXPECT_TRUE(std::none_of(t.begin(), t.end(), [&](char c) { return minuscula(static_cast<unsigned char>(c)); }))
                << "code " << nCodigo << ": " << t;
            if (nCodigo == 7) {
                EXPECT_EQ(t.find(" OPTIONEN"), std::string::npos) << t;
                EXPECT_EQ(t.find("-OPTIONEN"), std::string::npos) << t;
            }
        }
    }
}

// The player card's history heads its columns apart in every language: matches and man of the
// match were both "MJ" in French and Catalan.
TEST_F(TextosPantallas, LasCabecerasDelHistorialSonDistintas)
{
    using namespace tx_MIXED;
    const std::vector<const char* const*> historial = {&TX_PJ, &tx_klbwinfichaj_historial::TEXTO_MJ, &TX_MO,
                                                       &tx_klbwinfichaj_historial::TEXTO_JP};
    for (int32_t nCodigo : {1, 2, 3, 4, 5, 6, 7}) {
        Aplicar(nCodigo);
        std::vector<std::string> vistas;
        for (const char* const* t : historial) {
            const std::string texto = *t;
            EXPECT_EQ(std::count(vistas.begin(), vistas.end(), texto), 0) << "code " << nCodigo << ": " << texto;
            vistas.push_back(texto);
        }
    }
}

// Catalan writes "mànager" with its accent wherever it names the player (the board's rating and the
// manager history's title read "MANAGER" beside "MÀNAGER" on the load window), the name of the
// settings file and the IPManager aside, and its switches say "SÍ" and "NO" as Italian and French say theirs, not the
// English "ON" and "OFF" of the sound options.
TEST_F(TextosPantallas, ElCatalanAcentuaManagerYTraduceLosInterruptores)
{
    Aplicar(6);
    int nVistos = 0;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const auto& e = textos::g_aCatalogo[i];
        for (size_t k = 0; k < e.nElementos; ++k) {
            for (const char* q = e.ppTextos[k]; *q; q += std::strlen(q) + 1) {
                std::string s = q;
                for (char& c : s)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                for (size_t n = s.find("MANAGER"); n != std::string::npos; n = s.find("MANAGER", n + 1))
                    if (s.compare(n, 11, "MANAGER.INI") != 0 && (n < 2 || s.compare(n - 2, 2, "IP") != 0))
                        ADD_FAILURE() << e.pszClave << "#" << k << ": " << q;
                nVistos += s.find("NAGER") != std::string::npos;
            }
        }
    }
    EXPECT_GT(nVistos, 10) << "no Catalan text names the manager: the check checks nothing";
    EXPECT_STREQ(tx_klbwindirectiva::TEXTO_EVALUACION_DIRECTIVA[2], "MÀNAGER");
    EXPECT_STREQ(tx_MIXED::TX_ON, "SÍ");
    EXPECT_STREQ(tx_MIXED::TX_OFF, "NO");
}

// The stadium's pitch states are only ever said of the pitch, which is feminine in Catalan ("GESPA
// BO" read on the stadium screen).
TEST_F(TextosPantallas, ElEstadoDelCespedConcuerdaConLaGespaCatalana)
{
    Aplicar(6);
    ASSERT_STREQ(tx_klbwinestadioneo::TEXTO_CESPED, "GESPA");
    const struct {
        const char* const& estado;
        const char* psz;
    } aCasos[] = {
        {tx_klbwinestadioneo::TEXTO_IMPRACTICABLE, "IMPRACTICABLE"}, {tx_klbwinestadioneo::TEXTO_MALO, "DOLENTA"},
        {tx_klbwinestadioneo::TEXTO_REGULAR, "REGULAR"},             {tx_klbwinestadioneo::TEXTO_BUENO, "BONA"},
        {tx_klbwinestadioneo::TEXTO_OPTIMO, "ÒPTIMA"},
    };
    for (const auto& c : aCasos)
        EXPECT_STREQ(c.estado, c.psz);
}

// Catalan writes the start menu's name in lower case, as its other texts do ("tornes al menú
// principal"): the question before leaving a game read "Menú Principal" in Spanish fashion.
TEST_F(TextosPantallas, ElCatalanEscribeElMenuPrincipalEnMinusculas)
{
    Aplicar(6);
    int nNombrado = 0;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const auto& e = textos::g_aCatalogo[i];
        for (size_t k = 0; k < e.nElementos; ++k) {
            EXPECT_EQ(std::strstr(e.ppTextos[k], "Menú Principal"), nullptr) << e.pszClave << ": " << e.ppTextos[k];
            nNombrado += std::strstr(e.ppTextos[k], "menú principal") != nullptr;
        }
    }
    EXPECT_GE(nNombrado, 3);
}

TEST_F(TextosPantallas, OtrosIdiomasCitados)
{
    struct SCita {
        int32_t nCodigo;
        const char* const* pp;
        const char* psz;
    };
    const std::vector<SCita> aCasos = {
        {4, &tx_klbwinfichaj::TX_TITULOFICHAJUGADOR, "INFORMAZIONI\nSUL GIOCATORE"},
        {3, &tx_klbwinjuveniles::TX_SELECCIONABUSCAR, "Select the capabilities that\nyou want and press SEARCH."},
        {3, &tx_klbwinneoentrenamiento::TX_DIA_DE_PARTIDO, "\nMATCH DAY"},
        {7, &tx_klbwinneoentrenamiento::TX_DIA_DE_PARTIDO, "\nSPIELTAG"},
        {7, &tx_ventanaopciones::TX_CONFIG_RES, "BILDAUF-\nLÖSUNG"},
        {3, &tx_klbwindirectiva::TEXTO_DIRECTIVOS_DIRECTIVA[2], ""},
        {3, &tx_klbwindirectiva::TEXTO_EVALUACION_DIRECTIVA[2], "MANAGER"},
        {7, &tx_klbwindirectiva::TEXTO_EVALUACION_DIRECTIVA[2], "MANAGER"},
        {4, &tx_Online::TX_VORTENA, "Vortena"},
        {4, &tx_KLBWinMultiJugador::TX_ONLINE, "ONLINE"},
        {3, &tx_KLBWinMultiJugador::TX_NORED, "No network connection found"},
        {3, &tx_klbwintacticas::TX_REALINEA, "Auto pick"},
        {4, &tx_klbwintacticas::TX_REALINEA, "Riallinea"},  // Italian has a text of its own
        {3, &tx_klbwinestvallas::TX_TOOL_PORCOMPRAR_3, "Switches to signing sponsors automatically"},
        {4, &tx_klbwinestvallas::TX_TOOL_PORCOMPRAR_3, "Passa alla gestione automatica dei contratti con gli sponsor"},
        {6, &tx_contrato::TX_YEARS, " anys"},
        {5, &tx_contrato::TX_YEARS, " ans"},
        {3, &tx_editorequipacion::TX_PARTEQUIP[0], "SHIRT"},
        {3, &tx_editorequipacion::TX_PARTEQUIP[2], "SOCKS"},
        {3, &tx_klbwineditorequi::TX_ALTURA, "CUSTOMISE"},
        {3, &tx_KLBWinEditorJug::TX_TIPOSPELO[6], "Parting"},
        {3, &tx_KLBWinEditorJug::TX_TEXTOS_TIPOSBARBA[1], "No Hair"},
    };
    for (const auto& c : aCasos) {
        Aplicar(c.nCodigo);
        EXPECT_STREQ(*c.pp, c.psz) << "code " << c.nCodigo;
    }
}

}  // namespace
