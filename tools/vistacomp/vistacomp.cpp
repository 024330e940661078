// vistacomp: shows one family of the competition widgets, filled with clubs of a freshly generated
// small sample world, in the game's 800 x 600 window for a few seconds.
//
//     vistacomp <scene> <empty folder> [seconds]
//
// Scenes: "jornada" (matchday strips and results panel), "clasificacion" (competition caption,
// standings bars and rows), "ronda" (cup round caption bar, round list and tie panels), "final"
// (eight-tie board and six-tie form, match box, team card, match-info box and winner panel).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/graficosglobales.h"
#include "competitions/competicionstub.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "core/partidoprueba.h"
#include "screens/competitions/widgets/cajapartido.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/competitions/widgets/infopartido.h"
#include "screens/competitions/widgets/listaronda.h"
#include "screens/competitions/widgets/marcadoreliminatoria.h"
#include "screens/competitions/widgets/paneleliminatoria.h"
#include "screens/competitions/widgets/panelresultados.h"
#include "screens/competitions/widgets/selectores.h"
#include "screens/competitions/widgets/ventanarondacopa.h"
#include "tools/comun/argumentos.h"
#include "tools/vistacomun/vistacomun.h"

namespace {

// The first clubs of the team table, enough for a round of 64.
std::vector<uint16_t> ClubesVista()
{
    std::vector<uint16_t> ids;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    // Skips entries with id 0 or an empty short name, so the list can end up shorter than 64; main
    // checks the size before any scene indexes it.
    for (int i = 0; i < equipos.GetNum() && ids.size() < 64; ++i)
        if (equipos.m_aEquipos[i].m_nId != 0 && *equipos.m_aEquipos[i].GetNombreCorto())
            ids.push_back(equipos.m_aEquipos[i].m_nId);
    return ids;
}

// A second leg that knows its first leg (for the winner on aggregate and away goals).
CPartido VueltaVista(const CPartido& ida, int gl, int gv)
{
    // The clubs change sides, so the first leg's goals must change sides as well. After a 3-2
    // first leg, the second leg's home club carries 2 in m_nIdaLocal and its visitor 3 in
    // m_nIdaVisitante.
    CPartido p = PartidoPrueba(ida.m_nVisitante, ida.m_nLocal, gl, gv, true);
    p.m_bPenaltis = 1;
    p.m_nIdaLocal = ida.m_nGolesVisitante;
    p.m_nIdaVisitante = ida.m_nGolesLocal;
    return p;
}

// A light ground under widgets whose own screens have light backgrounds.
void FondoClaroVista(std::vector<std::unique_ptr<CRORIridow>>& ventanas, CRORIridow* raiz, const CRectangulo& rc)
{
    // The vector owns the window. Scenes call this before they create the widgets that lie over
    // the same area.
    ventanas.push_back(std::make_unique<CRORIridow>());
    ventanas.back()->Create(raiz, rc, "", 0x800, 0, CColor::Ninguno(), CColor(196, 206, 222));
}

// Everything a scene makes, kept alive while the window shows it.
struct SEscenaVista {
    // Owns the widgets; the scene functions hold only references to them. It is declared before
    // the matches, which matters for the order of destruction (see the end of main).
    std::vector<std::unique_ptr<CRORIridow>> ventanas;
    std::vector<CPartido> idas, vueltas;
    std::vector<CPartido*> pIdas, pVueltas;
    template <class T>
    T& Nueva()
    {
        // The vector stores pointers, so a reference returned here stays valid when later calls
        // make the vector grow. The cast is sound because the last element is the T just made.
        ventanas.push_back(std::make_unique<T>());
        return static_cast<T&>(*ventanas.back());
    }
    void Punteros()
    {
        // Call this only once idas and vueltas are complete: a later push_back may move the
        // matches and leave these pointers dangling. Clearing first lets it be called again
        // without duplicates. Entry k of each pointer list matches entry k of its match list.
        pIdas.clear();
        pVueltas.clear();
        for (auto& p : idas)
            pIdas.push_back(&p);
        for (auto& p : vueltas)
            pVueltas.push_back(&p);
    }
};

void EscenaJornada(CRORIridow* raiz, SEscenaVista& e, const std::vector<uint16_t>& c)
{
    e.Nueva<CSelectorJornada>().Crear(raiz, 30, 80, nullptr, 12, 38, "PRIMERA DIVISION");
    e.Nueva<CSelectorFecha>().Crear(raiz, 30, 110, nullptr, 3, 20, "PRIMERA DIVISION");
    // Pairs neighbours in the list, c[0] with c[1] up to c[18] with c[19], so no club plays twice.
    // The last match alone gets false as its final argument.
    for (int i = 0; i < 10; ++i)
        e.idas.push_back(PartidoPrueba(c[static_cast<size_t>(2 * i)], c[static_cast<size_t>(2 * i + 1)], (i * 7) % 4,
                                       (i * 3) % 3, i != 9));
    e.Punteros();
    static const uint32_t colores[CPanelResultadosJornada::kColores] = {
        0, 0x26205A, 0x282850, 0, 0x26205A, 0, 0x26205A, 0x3C3C64, 0xFFFF55, 0x26205A, 0xB4C8DC, 0x8CA0B4, 0x282850};
    auto& panel = e.Nueva<CPanelResultadosJornada>();
    // The matches are handed over only if the panel could be built; the other scenes guard their
    // filled widgets in the same way.
    if (panel.Crear(raiz, c[2], colores, e.pIdas.data(), 10))
        panel.PonerPartidos(e.pIdas.data(), true);
}

void EscenaClasificacion(CRORIridow* raiz, SEscenaVista& e, const std::vector<uint16_t>& c)
{
    // The caption of the competition being shown: the first league's name.
    static CCompeticionStub liga(1000);
    // CrearTituloCompeticion is given no competition as an argument, so the current one is set in
    // the game context just for this call and put back to null afterwards.
    CContextoJuego::m_pCompeticionActual = &liga;
    CrearTituloCompeticion(e.Nueva<CVentanaTexto>(), raiz, c[2]);
    CContextoJuego::m_pCompeticionActual = nullptr;
    auto& barra = e.Nueva<CBarraJornada>();
    barra.Crear(raiz, 30, 60, "CLASIFICACION", nullptr, 25, 38);
    auto& dia = e.Nueva<CSelectorDia>();
    dia.Crear(raiz, 400, 60, "DIA", nullptr, 1, 38);
    for (int i = 0; i < 20; ++i) {
        auto& fila = e.Nueva<CFilaClasificacion>();
        // Rows are 20 pixels high at steps of 22, leaving a gap of 2. The first spans 100 to 120
        // and the twentieth 518 to 538, inside the 600-pixel window.
        CRectangulo rc(20, 100 + 22 * i, 460, 120 + 22 * i);
        // The first row gets type 1, the last type 2 and those between type 0.
        const int tipo = i == 0 ? 1 : i == 19 ? 2 : 0;
        if (!fila.Crear(raiz, rc, static_cast<uint32_t>(i + 1), tipo))
            continue;
        CDatosFilaClasificacion d;
        d.m_nEquipo = c[static_cast<size_t>(i)];
        d.m_nTendencia = static_cast<uint32_t>(i % 3);
        d.m_nJugados = 25;
        // The figures are invented but add up to the 25 matches played. Integer division takes the
        // wins from 18 in the first row down to 1 in the last (19 * 18 / 20 = 17).
        d.m_nGanados = static_cast<uint16_t>(18 - i * 18 / 20);
        d.m_nEmpatados = static_cast<uint16_t>(3 + i % 4);
        // Wins and draws never pass 22 together, so this cannot go below zero before the cast to
        // unsigned. Row 0 has 18 won, 3 drawn and 4 lost; row 19 has 1, 6 and 18.
        d.m_nPerdidos = static_cast<uint16_t>(25 - d.m_nGanados - d.m_nEmpatados);
        d.m_nGolesFavor = static_cast<uint16_t>(60 - 2 * i);
        d.m_nGolesContra = static_cast<uint16_t>(18 + i);
        // Three points a win and one a draw: 57 in row 0 and 9 in row 19.
        d.m_nPuntos = static_cast<uint16_t>(3 * d.m_nGanados + d.m_nEmpatados);
        fila.PonerFila(d);
    }
}

void EscenaRonda(CRORIridow* raiz, SEscenaVista& e, const std::vector<uint16_t>& c)
{
    e.Nueva<CVentanaRondaCopa>().Crear(raiz, CRectangulo(6, 60, 478, 79), 3);
    for (int i = 0; i < 32; ++i) {
        // Pairs the list from both ends, c[0] with c[63] up to c[31] with c[32], so each of the 64
        // clubs appears once. This is the loop that needs the full list main insists on.
        e.idas.push_back(PartidoPrueba(c[static_cast<size_t>(i)], c[static_cast<size_t>(63 - i)], i % 4, (i + 1) % 3, true));
        // The second leg copies its figures from the first leg just added, so idas.back() must be
        // read before the next push. For i = 1 the first leg is 1-2 and the return 2-1, which
        // gives the second club the tie by 4 goals to 2.
        e.vueltas.push_back(VueltaVista(e.idas.back(), (i * 5) % 3, i % 2));
    }
    e.Punteros();
    auto& lista = e.Nueva<CListaRonda>();
    if (lista.Crear(raiz, CRectangulo(6, 79, 478, 336), c[3], 16, 32, true, false))
        lista.PonerPartidos(e.pIdas.data(), e.pVueltas.data());
    // One tie panel of each kind.
    FondoClaroVista(e.ventanas, raiz, CRectangulo(14, 344, 492, 592));
    // A single match decided in extra time; its panel below gets nullptr in place of a second
    // match.
    CPartido prorroga = PartidoPrueba(c[4], c[5], 3, 2, true);
    prorroga.m_bProrrogaJugada = 1;
    prorroga.m_nGolesProrrogaLocal = 1;
    e.Nueva<CPanelEliminatoria>().Crear(raiz, CPunto(24, 350), &e.idas[0], &e.vueltas[0], true, true, false, false);
    e.Nueva<CPanelEliminatoria>().Crear(raiz, CPunto(24, 430), &prorroga, nullptr, true, true, false, true);
    // A draw and its replay with the grounds exchanged. The replay is built directly and not
    // through VueltaVista, so no first-leg goals are set on it here.
    const CPartido empate = PartidoPrueba(c[6], c[7], 1, 1, true);
    const CPartido replay = PartidoPrueba(c[7], c[6], 0, 2, true);
    e.Nueva<CPanelEliminatoria>().Crear(raiz, CPunto(24, 510), &empate, &replay, true, true, true, false);
}

void EscenaFinal(CRORIridow* raiz, SEscenaVista& e, const std::vector<uint16_t>& c)
{
    // Eight ties among the first sixteen clubs, again paired from both ends: c[0] with c[15] up to
    // c[7] with c[8].
    for (int i = 0; i < 8; ++i) {
        e.idas.push_back(PartidoPrueba(c[static_cast<size_t>(i)], c[static_cast<size_t>(15 - i)], i % 3, (i + 2) % 3, true));
        e.vueltas.push_back(VueltaVista(e.idas.back(), (i * 2) % 3, i % 2));
    }
    e.Punteros();
    // The three grounds come before the widgets: the first lies under the eight-tie board, the
    // second under the six-tie form, and the third under the match box and the team card.
    FondoClaroVista(e.ventanas, raiz, CRectangulo(6, 60, 494, 317));
    FondoClaroVista(e.ventanas, raiz, CRectangulo(330, 440, 818, 665));
    FondoClaroVista(e.ventanas, raiz, CRectangulo(510, 226, 790, 440));
    auto& marcador = e.Nueva<CMarcadorEliminatoria>();
    if (marcador.Crear(raiz, CPunto(6, 60), c[1], true, false))
        marcador.PonerPartidos(e.pIdas.data(), e.pVueltas.data());

    auto& caja = e.Nueva<CCajaPartido>();
    if (caja.Crear(raiz, CPunto(520, 236))) {
        // Borrows the address of a match held by the scene, so idas must not grow after this
        // point.
        caja.PonerPartido(&e.idas[2], "SEMIFINAL", "IDA", true);
        caja.PonerColores(CColor(20, 60, 30), CColor(255, 255, 255), CColor(230, 240, 230), CColor(0, 0, 0),
                          CColor(200, 220, 200), CColor(20, 40, 20));
    }
    auto& ficha = e.Nueva<CFichaEquipo>();
    if (ficha.Crear(raiz, CPunto(520, 370), CColor(255, 255, 255)))
        ficha.PonerEquipo("FINALISTA", c[2], "");
    auto& info = e.Nueva<CInfoPartido>();
    if (info.Crear(raiz, CPunto(540, 60))) {
        info.PonerColores(CColor(0, 0, 0), CColor(0, 0, 0), CColor(255, 255, 255), CColor(255, 255, 255),
                          CColor(255, 220, 0), CColor(255, 220, 0));
        info.PonerPartido(&e.idas[0], "Estadio de la Final", true);
    }
    e.Nueva<CPanelTexto>().Crear(raiz, CPunto(12, 330), c[0], CColor(40, 80, 140), true);
    auto& seis = e.Nueva<CMarcadorIntertoto>();
    // The form takes six matches from the eight first legs already made, and nullptr stands for
    // the absent second legs.
    if (seis.CrearSeis(raiz, CPunto(330, 440), c[1], false, true))
        seis.PonerSeisPartidos(e.pIdas.data(), nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: vistacomp jornada|clasificacion|ronda|final <empty folder> [seconds]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "vistacomp", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 3) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const std::string escena = argv[1];
    // Text that is no number gives 0 from atoi, which Ejecutar raises to one second.
    const int segundos = argc > 3 ? std::atoi(argv[3]) : 6;
    // Declared before the scene's SEscenaVista, so the main window and the game context outlive
    // the widgets on every way out of main.
    CVistaComun vista("vistacomp");
    // The second argument asks for the database to be read as well, since the clubs come from the
    // team table in the game context.
    if (!vista.PrepararMundo(argv[2], true))
        return 1;
    const std::vector<uint16_t> clubes = ClubesVista();
    if (clubes.size() < 64) {
        std::fprintf(stderr, "vistacomp: the sample world has fewer than 64 clubs\n");
        return 1;
    }
    // One club run by a human manager, whose name the widgets write in orange.
    CContextoJuego::m_pListaEquipos->GetEquipo(clubes[2])->m_pOficina = new CHumanoEquipo();

    // The window has to be open before a scene is built, because the widgets are created as
    // children of its background.
    if (!vista.AbrirVentana("Graficos\\comps\\fondo_001.jpg"))
        return 1;
    CRORIridow* fondo = &vista.Fondo();
    SEscenaVista e;
    // The name is compared only here, so a misspelt scene is reported after the world has been
    // written and the window opened.
    if (escena == "jornada")
        EscenaJornada(fondo, e, clubes);
    else if (escena == "clasificacion")
        EscenaClasificacion(fondo, e, clubes);
    else if (escena == "ronda")
        EscenaRonda(fondo, e, clubes);
    else if (escena == "final")
        EscenaFinal(fondo, e, clubes);
    else {
        std::fprintf(stderr, "vistacomp: no scene %s\n", escena.c_str());
        return 2;
    }
    vista.Ejecutar(segundos);
    // Members are destroyed in reverse order of declaration, so without this the widgets would
    // outlive the matches in idas and vueltas whose addresses they were given.
    e.ventanas.clear();
    return 0;
}
