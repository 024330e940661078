// CPantallaSorteo: the draw screen. A competition that has just paired a round (a pair draw) or
// composed its groups (a group draw) hands the result to it; the screen reveals it on rolling reels,
// pair by pair or team by team, into a list of pair panels or four group boxes, and ends when the
// user continues. It draws nothing itself and changes no competition data.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

struct CDatosSorteo;
class CPantallaSorteo;

// One team of a reel's list.
struct CEntradaRodillo {
    uint16_t m_nEquipo = 0;
    uint8_t m_bSorteado = 0;  // revealed: shown in the drawn style from then on
    int32_t m_nIndice = 0;    // position in its list
};

// A reel row: paints the name of the team it holds.
class CCasillaRodillo : public CRORIridow {
public:
    // A revealed name on the reel's light gradient: a dark steel blue, as the light one does not read there.
    static constexpr uint32_t kColorSorteadoRodillo = 0x1E3C5A;
    static constexpr uint32_t kColorHumano = 0xFFB400;
    // The human club's name on the reel's light gradient: a dark orange, as the light one does not read there.
    static constexpr uint32_t kColorHumanoRodillo = 0x781E00;
    int Crear(CRORIridow* padre, const CRectangulo& rc);
    void PonerEntrada(const CEntradaRodillo& e) { m_Entrada = e; }
    const CEntradaRodillo& GetEntrada() const { return m_Entrada; }
    // Whether the row beside it holds the same match: a pair reel shows a revealed team in the
    // drawn style only beside its drawn rival (the group reel's one column always).
    void PonerEnPareja(bool enPareja) { m_bEnPareja = enPareja; }
    // The team is painted in the drawn style.
    bool SeVeSorteado() const { return m_Entrada.m_bSorteado && m_bEnPareja; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CEntradaRodillo m_Entrada;
    bool m_bEnPareja = true;
};

// The two-column reel of a pair draw: home teams on the left, away teams on the right. Like a slot
// machine, each column rolls past its centre row (row 3), slows down as its target comes near and
// stops on it; once both targets are centred the reel pauses with every row showing one match's two
// sides (as the list of pairs does), hands the pair to the screen and rolls on from there to the next.
class CRodilloSorteo : public CRORIridow {
public:
    static constexpr int kFilas = 7;
    static constexpr int kCentro = 3;
    static constexpr uint32_t kTimerIzquierda = 1;
    static constexpr uint32_t kTimerDerecha = 2;
    static constexpr uint32_t kPeriodoRodar_ms = 30;
    static constexpr uint32_t kPeriodoLento1_ms = 200;
    static constexpr uint32_t kPeriodoLento2_ms = 400;
    static constexpr uint32_t kPeriodoCentrar_ms = 20;
    static constexpr uint32_t kPausaPareja_ms = 2600;
    static constexpr uint32_t kPausaEquipo_ms = 1000;

    void PonerDueno(CPantallaSorteo* dueno) { m_pDueno = dueno; }
    virtual int Crear(CRORIridow* padre, const CRectangulo& rc);
    // The draw's matches (home and away ids read, in list order), n of them, revealed from `inicio`.
    void PonerPartidos(const CPartido* partidos, int n, int inicio);
    // Every entry shown as drawn, the timers stopped.
    virtual void Terminar();
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;

    // State, for the screen and the tests.
    const CCasillaRodillo& FilaIzquierda(int i) const { return m_aIzquierda[i]; }
    const CCasillaRodillo& FilaDerecha(int i) const { return m_aDerecha[i]; }
    int GetActual() const { return m_nActual; }
    int GetNum() const { return m_nNum; }
    bool Listo() const { return m_bListo != 0; }
    uint32_t GetPeriodoIzquierda() const { return m_nPeriodoIzq; }
    uint32_t GetPeriodoDerecha() const { return m_nPeriodoDer; }
    // Whether every match (or team) has been revealed.
    bool Completo() const { return m_nActual >= m_nNum; }

protected:
    // One move of a column (the timer that fired says which).
    void Avanzar(uint32_t timer);
    // The rows from the lists (the right-column rule, and the left one for pairs).
    void LlenarDerecha(const std::vector<CEntradaRodillo>& lista);
    // One step of a column towards its target (the group reel runs only the right one).
    void PasoColumna(bool derecha);
    void LlenarIzquierda();
    // Repaints the rows, each side in the drawn style only where the row holds one match's sides.
    void RepintarFilas();
    // Every row from the match `centro` in the centre: row k holds match centro + k - kCentro of
    // both columns (the list taken as a ring).
    void Alinear(int centro);
    // The rows' entries read again from the lists (their drawn style).
    void RefrescarFilas();
    static int Ciclico(int i, int n);
    // Sets a column's timer to its period when it fired or its period changed.
    void ArmarTimer(uint32_t id, uint32_t periodo, bool disparado);

    CPantallaSorteo* m_pDueno = nullptr;
    CCasillaRodillo m_aIzquierda[kFilas];
    CCasillaRodillo m_aDerecha[kFilas];
    CGFXSurface m_Imagen, m_Mascara;
    uint32_t m_nPeriodoIzq = kPeriodoRodar_ms;
    uint32_t m_nPeriodoDer = kPeriodoRodar_ms;
    uint32_t m_nArmadoIzq = 0, m_nArmadoDer = 0;  // the periods the timers were last set to
    std::vector<CEntradaRodillo> m_aEntradasIzq;
    std::vector<CEntradaRodillo> m_aEntradasDer;
    int m_nNum = 0;
    int m_nPosIzq = 0;
    int m_nPosDer = 0;
    int m_nActual = 0;
    uint8_t m_bListo = 0;
    bool m_bParejas = true;  // two columns whose rows pair a match's sides
    uint16_t m_nObjetivoLocal = 0;
    uint16_t m_nObjetivoVisitante = 0;
};

// The one-column reel of a group draw: the teams in group order, on the right rows and timer 2.
class CRodilloGrupos : public CRodilloSorteo {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc) override;
    void PonerEquipos(const uint16_t* equipos, int n, int inicio);
    void Terminar() override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;

private:
    void AvanzarGrupo();
};

// The pair in the reel's centre: flags, badges, names and, per leg, the venue.
class CPanelTextosSorteo : public CGFXControl {
public:
    void Mostrar(uint16_t local, uint16_t visitante, bool soloIda);
    uint16_t GetLocal() const { return m_nLocal; }
    uint16_t GetVisitante() const { return m_nVisitante; }
    CGFXStaticControl& Estatico(int i) { return m_aEstaticos[i]; }
    enum { kBanderaLocal, kBanderaVisitante, kEscudoLocal, kEscudoVisitante, kNombreLocal, kNombreVisitante,
           kIda, kVuelta, kSedeIda, kSedeVuelta, kNumEstaticos };

private:
    CGFXStaticControl m_aEstaticos[kNumEstaticos];
    uint16_t m_nLocal = 0, m_nVisitante = 0;
};

// The team in the group reel's centre: flag, badge and name.
class CPanelParejaSorteo : public CGFXControl {
public:
    void Mostrar(uint16_t equipo);
    uint16_t GetEquipo() const { return m_nEquipo; }
    CGFXStaticControl& Nombre() { return m_aEstaticos[2]; }

private:
    CGFXStaticControl m_aEstaticos[3];
    uint16_t m_nEquipo = 0;
};

// Creates either detail panel in the rectangle.
int CrearPanelSorteo(CGFXControl& panel, CRORIridow* padre, const CRectangulo& rc);

// A revealed pair in the list of pairs.
class CPanelEmparejamiento : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id);
    virtual void Mostrar(uint16_t local, uint16_t visitante);
    uint16_t GetLocal() const { return m_nLocal; }
    uint16_t GetVisitante() const { return m_nVisitante; }
    CGFXStaticControl& Estatico(int i) { return m_aEstaticos[i]; }
    void PaintWindow(CGFXDrawContext&) override {}

protected:
    // Badges at their points, names at their points with their width.
    void Poner(uint16_t local, uint16_t visitante, CPunto escudoLocal, CPunto escudoVisitante, CPunto nombreLocal,
               CPunto nombreVisitante, int anchoNombre);
    CGFXStaticControl m_aEstaticos[4];  // home badge, away badge, home name, away name
    uint16_t m_nLocal = 0, m_nVisitante = 0;
};

// The large pair panel of a two-match draw.
class CPanelEmparejamientoGrande : public CPanelEmparejamiento {
public:
    void Mostrar(uint16_t local, uint16_t visitante) override;
};

// A group box: its title, above four rows.
class CCajaGrupo : public CRORIridow {
public:
    int Crear(CRORIridow* padre, CPunto pt);
    void PonerTitulo(int grupo, bool derecha);
    CGFXStaticControl& Titulo() { return m_Titulo; }

private:
    CGFXStaticControl m_Titulo;
};

// A team row of a left-column group box.
class CFilaGrupoSorteo : public CGFXButtonControl {
public:
    // Where a row puts its club's badge, name and flag, and the name's colour.
    struct CDisposicion {
        CPunto escudo;
        CRectangulo nombre;
        CPunto bandera;
        CColor color;
    };

    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id);
    void Mostrar(uint16_t equipo);
    uint16_t GetEquipo() const { return m_nEquipo; }
    CGFXStaticControl& Nombre() { return m_aEstaticos[1]; }
    void PaintWindow(CGFXDrawContext&) override {}

protected:
    virtual const CDisposicion& Disposicion() const;

    CGFXStaticControl m_aEstaticos[3];  // badge, name, flag
    uint16_t m_nEquipo = 0;
};

// A team row of a right-column group box (name first, badge on the right).
class CFilaGrupoSorteoDerecha : public CFilaGrupoSorteo {
protected:
    const CDisposicion& Disposicion() const override;
};

class CPantallaSorteo : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 936;
    static constexpr uint32_t kIdTerminar = 919;
    static constexpr uint32_t kIdMasGrupos = 18;
    static constexpr uint32_t kIdScroll = 1;
    static constexpr uint32_t kIdPrimerPanel = 10;
    static constexpr uint32_t kIdPrimeraFila = 19;
    static constexpr int kMaxEquiposGrupos = 32;
    enum EDiseno { kCuatroGrupos, kOchoGrupos, kParejas, kCuatroParejas, kDosParejas };

    CPantallaSorteo() = default;
    ~CPantallaSorteo() override = default;

    // Builds the screen: 1, or 0 when the draw is not to be shown (no human-managed club among the
    // teams outside an online game, the show-matches flag off, nothing drawn, or no base screen). Either
    // `partidos` (the first count / 2 records: a pair draw) or `equipos` (count ids, group by group: a
    // group draw) is given; both are copied.
    int Crear(CRORIridow* padre, int32_t competicion, int numEquipos, const CPartido* partidos,
              const uint16_t* equipos, bool soloIda);
    void PonerTitulos(const char* titulo, const char* subtitulo);

    // What the reels hand on.
    void AnadirEmparejamiento(uint16_t local, uint16_t visitante);
    void AnadirEmparejamientoGrande(uint16_t local, uint16_t visitante);
    void AnadirEquipoGrupo(uint16_t equipo);

    // Commands.
    void Terminar(CRORIridow* control = nullptr);
    void CambiarPaginaGrupos(CRORIridow* control = nullptr);
    void Continuar(CRORIridow* control = nullptr);
    void OnScroll(CRORIridow* control);
    void Desplazar(int posicion);
    void SobreEmparejamiento(CRORIridow* control);
    void SobreEquipo(CRORIridow* control);

    // State and parts, for the reels and the tests.
    int GetDiseno() const { return m_nDiseno; }
    int GetPanelesPagina() const { return m_nPanelesPagina; }
    int GetMostrados() const { return m_nMostrados; }
    bool SoloIda() const { return m_bSoloIda; }
    bool Terminado() const { return m_bTerminado; }
    bool PrimeraPagina() const { return m_bPrimeraPagina; }
    int GetNumPartidos() const { return m_nPartidos; }
    const char* GetRutaFondo() const { return m_pszFondo; }
    CRodilloSorteo& Rodillo() { return m_Rodillo; }
    CRodilloGrupos& RodilloGrupos() { return m_RodilloGrupos; }
    CPanelTextosSorteo& PanelPareja() { return m_PanelPareja; }
    CPanelParejaSorteo& PanelEquipo() { return m_PanelEquipo; }
    CPanelEmparejamiento& Panel(int i) { return m_aPaneles[i]; }
    CPanelEmparejamientoGrande& PanelGrande(int i) { return m_aPanelesGrandes[i]; }
    CCajaGrupo& Caja(int i) { return m_aCajas[i]; }
    // Row `r` (0..7) of the left-column boxes (0 and 1) or of the right-column boxes (2 and 3).
    CFilaGrupoSorteo& FilaIzquierda(int r) { return m_aFilasIzq[r]; }
    CFilaGrupoSorteoDerecha& FilaDerecha(int r) { return m_aFilasDer[r]; }
    CFilaGrupoSorteo& FilaDeCaja(int caja, int fila);
    CGFXButtonControl& BotonTerminar() { return m_BotonTerminar; }
    CGFXButtonControl& BotonMasGrupos() { return m_BotonMasGrupos; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CGFXStaticControl& TituloSorteo() { return m_Titulo; }
    CGFXStaticControl& SubtituloSorteo() { return m_Subtitulo; }
    CVentanaTexto& CabeceraCompeticion() { return m_FechaTitulo.m_TituloCompeticion; }

    GFXW_MAPA_MENSAJES();

private:
    void CrearGrupos();
    // Team k of the group list into its box and row.
    void ColocarEquipo(int k);
    void TitularCajas(bool segundaPagina);
    int UltimoPanel() const;
    // Once the pairs are all out: the panels' page that holds the human-managed club's tie, and that
    // tie in the detail panel (a club placed late in the draw, as the UEFA cup's third round puts the
    // champions' cup's third-placed clubs, stood on a page the panels did not show).
    void MostrarParejaPropia();
    CPanelEmparejamiento* PanelPar(int i);
    void CrearBoton(CGFXButtonControl& b, CPunto pt, uint32_t id, const char* texto);

    std::vector<CPartido> m_aPartidos;  // the draw's matches (own copy)
    std::vector<uint16_t> m_aEquipos;   // the group draw's teams (own copy)
    int m_nEquipos = 0;
    int m_nGrupos = 0;
    int m_nPartidos = 0;
    int m_nDiseno = kParejas;
    int m_nPanelesPagina = 8;
    int m_nMostrados = 0;
    bool m_bSoloIda = false;
    bool m_bTerminado = false;
    bool m_bPrimeraPagina = true;
    bool m_bCambiadas = false;
    bool m_bGrupos = false;
    uint32_t m_nClub = 0;  // the human-managed club drawn (0 in an online game)
    const char* m_pszFondo = "";
    CRORIridow* m_pPadre = nullptr;

    CRodilloSorteo m_Rodillo;
    CRodilloGrupos m_RodilloGrupos;
    CPanelTextosSorteo m_PanelPareja;
    CPanelParejaSorteo m_PanelEquipo;
    CPanelEmparejamiento m_aPaneles[8];
    CPanelEmparejamientoGrande m_aPanelesGrandes[2];
    CCajaGrupo m_aCajas[4];
    CFilaGrupoSorteo m_aFilasIzq[8];
    CFilaGrupoSorteoDerecha m_aFilasDer[8];
    CCabeceraFechaTitulo m_FechaTitulo;
    CGFXStaticControl m_Imagen;
    CGFXStaticControl m_Titulo, m_Subtitulo;
    CGFXButtonControl m_BotonTerminar, m_BotonMasGrupos;
    CScrollBarKlb m_Scroll;
    CGFXSurface m_BotOff, m_BotOffAlfa, m_BotOn, m_BotOnAlfa;
};

namespace PantallaSorteo {
// The presentation the competitions call through their screen link: builds, runs and deletes the
// screen; false when it was not shown.
bool Mostrar(const CDatosSorteo& sorteo, int& resultado);
// Installs it.
void Instalar();
}  // namespace PantallaSorteo
