// CKitsEditor: the team editor's three kits (home, away, goalkeeper) as 8-bit pictures composed from
// the templates shipped with the game and a table of 17 colours. A template gives the pixels of one
// part (shirt, shorts, socks); each part has three colour slots, which are palette entries of the
// kit, so recolouring rewrites palette entries only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/lienzo/gfx/superficie.h"

class CKitsEditor {
public:
    static constexpr int kNumPlantillas = 23;
    static constexpr int kNumPlantillasPortero = 3;
    static constexpr int kNumColores = 17;
    static constexpr int kLocal = 0, kVisitante = 1, kPortero = 2;

    // The colour table (red, green, blue) and the palette entry of each slot (3 per part).
    static const uint8_t kColores[kNumColores][3];
    static const uint8_t kIndicePaleta[9];
    // A part's regions of the body picture: [x0, x1) x [y0, y1).
    struct SRegion {
        int x0, y0, x1, y1;
    };
    // The regions of part 0 (shirt), 1 (shorts) or 2 (socks); `n` gets their count.
    static const SRegion* Regiones(int parte, int& n);

    // The template paths: "camiseta%02d.gif" (1..23) and "portero%1d.gif" (1..3).
    static std::string RutaPlantilla(int numero, bool portero);
    // The goalkeeper kit files a team id shares with every id of the same last digit.
    static int NumeroPortero(int idEquipo);

    struct SKit {
        CGFXSurface cuerpo;  // 256 x 256, 8 bits
        CGFXSurface dorsal;  // 128 x 64, 8 bits, cut from the shirt
    };

    // Loads the 23 + 3 templates; a template that is missing or not an 8-bit 256 x 256 GIF is
    // refused (left empty). The number loaded.
    int CargarPlantillas();
    bool PlantillaCargada(int i, bool portero) const;

    // Loads (or, where a kit file is missing, builds from the first template) the three kits of a
    // team: goalkeeper, home, away, in this order, each read kit setting the slot colours that the
    // next new kit takes. Resets the slot colours and the marks first (the kits in memory are
    // replaced, so the marks would save pictures nobody changed); each part of each kit then shows
    // the template its pixels are made of (ReconocerPlantillas).
    void Cargar(int idEquipo);

    // The kit on show: the goalkeeper kit for a goalkeeper, else home or away by `Equipacion`.
    int KitEnVista(bool portero) const { return portero ? kPortero : m_nEquipacion; }
    SKit& Kit(int k) { return m_aKits[k]; }
    const SKit& Kit(int k) const { return m_aKits[k]; }

    // The selection: home/away and part; the template (0-based) of the current part of the home or
    // away kit on show, and of the goalkeeper kit: -1 when its pixels are those of no template.
    int Equipacion() const { return m_nEquipacion; }
    int Parte() const { return m_nParte; }
    int Plantilla() const { return m_aPlantilla[m_nEquipacion][m_nParte]; }
    int PlantillaPortero() const { return m_aPlantilla[kPortero][m_nParte]; }
    // The template of a kit's part as noted (kit kLocal, kVisitante or kPortero; part 0 to 2).
    int PlantillaDe(int kit, int parte) const { return m_aPlantilla[kit][parte]; }
    // Which template a part of a kit is made of: the first whose pixels the part's regions hold
    // (`preferida` first, when it is one of them: templates may draw a part alike), or -1.
    int ReconocerPlantilla(const SKit& kit, int parte, bool portero, int preferida = -1) const;
    // Notes for every part of the three kits the template it is made of, a part that several
    // templates draw alike taking its shirt's when that is one of them.
    void ReconocerPlantillas();
    int ColorRanura(int s) const { return m_aColorRanura[s]; }
    // Home kit and the shirt selected again (another team chosen).
    void ReiniciarSeleccion() { m_nEquipacion = m_nParte = 0; }

    // The arrows: home/away flips; the part steps (wrapping over 3) without changing any kit; the
    // template of the kit on show's current part steps (over 23, or 3 for a goalkeeper; from the
    // first or the last when its pixels were of none) and is applied to that part; colour K (0..2) of the current part steps over 17 and recolours the kit on show. Each
    // change writes the kit on show to the temporary files.
    void CambiarEquipacion(bool portero);
    void CambiarParte(int paso);
    void CambiarPlantilla(bool portero, int paso);
    void CambiarColor(bool portero, int k, int paso);

    // The template's pixels of the current part into the kit (its palette kept), the back cut again.
    void AplicarPlantilla(SKit& kit, const CGFXSurface& plantilla) const;
    // Palette entry `indice` of both pictures takes the colour of slot `ranura`.
    void PonerColorPaleta(SKit& kit, int ranura, int indice) const;
    // The colours the bars show: the kit's palette entries of the current part's three slots.
    void Colores(const SKit& kit, CColor out[3]) const;
    // Each slot's colour index: the first colour of the table equal to its palette entry, or 0.
    void LeerColores(const CGFXSurface& cuerpo);
    // The back picture of a body: its 97 x 64 rectangle at (157, 8) at (0, 0), the body's palette.
    static void CortarDorsal(SKit& kit);

    // Writes a kit to "Temp.gif" and "TempDorsal.gif" (the preview's temporary files, in their
    // own folder, made when missing); BorrarTemporales removes both and the folder.
    bool EscribirTemporales(const SKit& kit) const;
    static void BorrarTemporales();
    bool EscribirTemporalesEnVista(bool portero) const { return EscribirTemporales(m_aKits[KitEnVista(portero)]); }

    // Marks: the kits changed since the last load or save.
    bool Modificada() const { return m_bModificada; }
    bool LocalModificada() const { return m_bLocal; }
    bool VisitanteModificada() const { return m_bVisitante; }
    bool PorteroModificada() const { return m_bPortero; }
    // Saves the changed kits: the goalkeeper pair (shared by the last digit), the home and away
    // working pictures and their clean copies under backup. Clears the marks once every picture
    // is written. False when a picture could not be written (each is written under a temporary
    // name, so an old file stays whole): the marks stay, for a later save to write them again, and
    // `fallida` and `error` get the first picture not written (its program path) and the system's
    // error number that stopped it.
    bool Grabar(int idEquipo, std::string* fallida = nullptr, int* error = nullptr);

private:
    void MarcarKit(bool portero);
    bool CargarKit(SKit& kit, const std::string& ruta, const CGFXSurface& plantilla);

    CGFXSurface m_aPlantillas[kNumPlantillas];
    CGFXSurface m_aPlantillasPortero[kNumPlantillasPortero];
    SKit m_aKits[3];
    uint8_t m_aColorRanura[9] = {2, 1, 0, 2, 1, 0, 2, 1, 0};
    int m_nEquipacion = 0, m_nParte = 0;
    // The template each part of each kit (home, away, goalkeeper) is made of; -1: none.
    int m_aPlantilla[3][3] = {};
    bool m_bModificada = false, m_bLocal = false, m_bVisitante = false, m_bPortero = false;
};
