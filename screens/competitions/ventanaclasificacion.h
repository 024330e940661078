// The team statistics popup of the standings pages: the list of one club's matches behind a figure of
// its row (played, won, drawn, lost, goals for, goals against), and the run that shows it.
#pragma once
#include <type_traits>
#include "core/partido.h"
#include <cstdint>
#include <string>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "core/fecha.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/mapamensajes.h"

class CPartido;

// One line of the list: the matchday number, the two clubs and the score. Empty: draws nothing.
class CFilaPartido : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    void Poner(const CPartido* partido, int32_t jornada);
    const CPartido* m_pPartido = nullptr;
    int32_t m_nNumJornada = 0;
};

class CVentanaClasificacion : public CKlbGFXPopup {
public:
    static constexpr int kFilas = 11;
    static constexpr uint32_t kIdScroll = 1;
    static constexpr uint32_t kComandoVolver = 900;

    CVentanaClasificacion();
    ~CVentanaClasificacion() override;

    // Builds the popup over `padre` for the club: its name, the caption, the column headings, 11 empty
    // rows, the scroll bar, the footer and the back button. The footer names the date the data reach
    // (`fecha`) or, for the zero date, the matchday. False for club 0 or when a window cannot be made.
    bool Crear(CRORIridow* padre, uint16_t equipo, const char* titulo, int32_t jornada, const CNXDate& fecha);
    // Points the popup at the lists (kept, never released here) and shows them from the first entry.
    void PonerDatos(const CPartido* const* partidos, const int32_t* jornadas, int32_t n);
    // Row r shows entry desde + r, or nothing past the end.
    void MostrarDesde(int desde);

    void Volver(CRORIridow* control);
    void Desplazar(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

    // What the popup shows, for whoever looks at it while it runs.
    int32_t NumPartidos() const { return m_nPartidos; }
    const CPartido* Partido(int i) const { return m_aPartidos && i >= 0 && i < m_nPartidos ? m_aPartidos[i] : nullptr; }
    int32_t Jornada(int i) const { return m_aJornadas && i >= 0 && i < m_nPartidos ? m_aJornadas[i] : 0; }
    const CFilaPartido& Fila(int r) const { return m_FilasLista[r]; }
    const CGFXStaticControl& TextoEquipo() const { return m_TextoEquipo; }
    const CGFXStaticControl& TextoEncabezado() const { return m_TextoEncabezado; }
    const CGFXStaticControl& TextoPie() const { return m_TextoPie; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CGFXButtonControl& BotonVolver() { return m_BotonVolver; }
    const CNXDate& Fecha() const { return m_Fecha; }

private:
    CRORIridow m_VentanaLista, m_VentanaEncabezado, m_VentanaPie;
    CGFXStaticControl m_TextoEquipo, m_TextoEncabezado, m_CabeceraJornada, m_CabeceraPartido, m_CabeceraResultado,
        m_TextoPie;
    CGFXSurface m_VolverOff, m_VolverOn, m_VolverOffAlfa, m_VolverOnAlfa;
    CGFXButtonControl m_BotonVolver;
    CFilaPartido m_FilasLista[kFilas];
    CScrollBarKlb m_Scroll;
    const CPartido* const* m_aPartidos = nullptr;
    const int32_t* m_aJornadas = nullptr;
    int32_t m_nPartidos = 0;
    CNXDate m_Fecha;
};

// One line of a player's goal list: the matchday number, the two clubs and the minute (a shoot-out
// kick, minute 0, reads as a penalty). Empty: draws nothing.
class CFilaGolJugador : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    void Poner(const CPartido* partido, int32_t jornada, int32_t minuto);
    // The minute column's text ("" for an empty row).
    std::string TextoMinuto() const;
    const CPartido* m_pPartido = nullptr;
    int32_t m_nNumJornada = 0;
    int32_t m_nMinuto = 0;
};

// The scorer detail popup of the top scorers and goalkeepers screens: one player's goals in a
// competition, eleven at a time.
class CVentanaGoleador : public CKlbGFXPopup {
public:
    static constexpr int kFilas = 11;
    static constexpr uint32_t kIdScroll = 1;
    static constexpr uint32_t kComandoVolver = 900;

    ~CVentanaGoleador() override;

    // Builds the popup over `padre` titled with the player's name, for the competition and group whose
    // matchday word the footer uses. False for club 0 or when the popup or a row cannot be made.
    bool Crear(CRORIridow* padre, uint16_t equipo, const char* titulo, int32_t jornada, const int32_t* competicion,
               int32_t grupo);
    // Points the popup at the three lists (kept, never released here); more than eleven entries bring the
    // scroll bar. Shows them from the first entry.
    void PonerGoles(const CPartido* const* partidos, const int32_t* jornadas, const int32_t* minutos, int32_t n);
    void MostrarDesde(int desde);

    // The footer: the matchday the list reaches, in the competition's own words.
    std::string TextoPie() const;

    void PaintWindow(CGFXDrawContext& dc) override;
    void Volver(CRORIridow* control);
    void Desplazar(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

    const CFilaGolJugador& Fila(int r) const { return m_aFilas[r]; }
    bool HayScroll() const { return m_bScrollCreado; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CGFXButtonControl& BotonVolver() { return m_BotonVolver; }
    int32_t NumGoles() const { return m_nGoles; }

private:
    CGFXSurface m_Fondo;
    CGFXSurface m_VolverOff, m_VolverOn, m_VolverOffAlfa, m_VolverOnAlfa;
    CFilaGolJugador m_aFilas[kFilas + 1];
    CGFXButtonControl m_BotonVolver;
    CScrollBarKlb m_Scroll;
    bool m_bScrollCreado = false;
    int32_t m_nCompeticion = 0;
    int32_t m_nGrupo = 0;
    int32_t m_nJornada = 0;
    const CPartido* const* m_aPartidos = nullptr;
    const int32_t* m_aJornadas = nullptr;
    const int32_t* m_aMinutos = nullptr;
    int32_t m_nGoles = 0;
};

namespace EstadisticasClasificacion {
// Kinds of figure, as the rows send them.
constexpr int kJugados = 0, kGanados = 1, kEmpatados = 2, kPerdidos = 3, kGolesFavor = 4, kGolesContra = 5;
bool TipoValido(int tipo);
// The caption of a kind ("" outside 0 to 5).
const char* Titulo(int tipo);
// Whether a played match of the club counts for the kind (the club plays in it; goals as unsigned bytes).
bool Cuenta(const CPartido& p, uint16_t equipo, int tipo);

// The matches of a figure, as the page collected them: the records and their matchday numbers, in the
// order of the league's list.
struct CSeleccion {
    CLista<const CPartido*> m_aPartidos;
    CLista<int32_t> m_aJornadas;
};

// The selection of a club's matches of a kind over matchdays [desde, hasta) of `porJornada` matches each:
// `candidato`(j, i) gives match i of 0-based matchday j when it may be listed (null otherwise), `numero`(j)
// or `numero`(j, i) the matchday number its row shows. Played matches of the club that count for the kind, in matchday order;
// false when none.
template <class FnCandidato, class FnNumero>
bool Reunir(CSeleccion& sel, int desde, int hasta, int porJornada, uint16_t equipo, int tipo, FnCandidato candidato,
            FnNumero numero)
{
    auto elegido = [&](int j, int i) -> const CPartido* {
        const CPartido* p = candidato(j, i);
        return p && p->m_bJugado && Cuenta(*p, equipo, tipo) ? p : nullptr;
    };
    int cuenta = 0;
    for (int j = desde; j < hasta; ++j)
        for (int i = 0; i < porJornada; ++i)
            if (elegido(j, i))
                ++cuenta;
    if (cuenta == 0)
        return false;
    sel.m_aPartidos.SetSize(cuenta);
    sel.m_aJornadas.SetSize(cuenta);
    int k = 0;
    for (int j = desde; j < hasta; ++j)
        for (int i = 0; i < porJornada; ++i)
            if (const CPartido* p = elegido(j, i); p && k < cuenta) {
                sel.m_aPartidos[k] = p;
                if constexpr (std::is_invocable_v<FnNumero, int, int>)
                    sel.m_aJornadas[k] = numero(j, i);
                else
                    sel.m_aJornadas[k] = numero(j);
                ++k;
            }
    return true;
}

// Builds the popup over `padre` with the selection and runs it through the screens' popup protocol: a
// flow code that ends it (915, 5001 to 5003) also ends the screen below with that code. Nothing runs for
// an empty selection or when the popup cannot be built. Gives the run's result (0 when nothing ran).
int Mostrar(CRORIridow* padre, uint16_t equipo, int tipo, int32_t jornada, const CNXDate& fecha,
            const CSeleccion& seleccion);
}  // namespace EstadisticasClasificacion
