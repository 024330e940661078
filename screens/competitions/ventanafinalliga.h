// CVentanaFinalLiga: the end-of-season window of a settled league (who goes where), placed by the
// competition screens and released as a page; the windows described by a row of a table (size,
// background picture, title, champion and runner-up, up to three columns of clubs), which serve the
// German, Spanish, French, Italian, Portuguese, Scottish, Dutch, Belgian and English divisions; and the
// windows of one group of a league (the Spanish second division B and third division, Serie C1), each
// with a painting of its own.
#pragma once
#include <cstdint>

#include "competitions/paginacompeticion.h"
#include "platform/lienzo/lista.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CCompeticion;
class CGFXDrawContext;

class CVentanaFinalLiga : public CRORIridow, public CPaginaBase {
public:
    static constexpr int kNumImagenes = 6;
    static const char* const kImagenes[kNumImagenes];
    // A row of a column: (x, 44 + 18 r) to (x + 116, 59 + 18 r).
    static constexpr int kPrimeraFila = 44, kPasoFila = 18, kAnchoFila = 116;

    // Records the competition, loads the six pictures and creates the window as a child of the parent
    // at (x, y) with the size GetTamano gives.
    bool Crear(CRORIridow* padre, int x, int y, CCompeticion* competicion);
    // The page form: the window at the parent's origin.
    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    CCompeticion* GetCompeticion() override { return m_pCompeticion; }
    virtual CTamano GetTamano() const = 0;
    // Moves the window to the rectangle's top-left corner, keeping its own size.
    void Move(const CRectangulo& rc, bool repintar = true) override;
    // Whether the window paints a ground of its own. One that does not is drawn over the window of its
    // league's other group at the same place, completing it (Serie C1's group B over group A), and on
    // the screen's dark ground alone its black heads could not be read.
    virtual bool PintaFondo() const { return true; }

    const CGFXSurface& Imagen(int i) const { return m_aImagenes[i]; }

    // A text in its rectangle with the context's settings.
    static void Texto(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto);
    // A club's name in the row r of the column at x; nothing for 0 or a club without a record.
    static void Fila(CGFXDrawContext& dc, int x, int fila, uint16_t equipo);
    // A club's name in a rectangle; nothing for 0 or a club without a record.
    static void Equipo(CGFXDrawContext& dc, const CRectangulo& rc, uint16_t equipo);

protected:
    // The competition's name in capitals, copied bounded.
    void Titulo(char* buffer, int tam) const;

    CGFXSurface m_aImagenes[kNumImagenes];
    CCompeticion* m_pCompeticion = nullptr;
};

// The club of row r of a column (0: the row stays empty).
using FnEquipoFinLiga = uint16_t (*)(CCompeticion& competicion, int fila);

struct CColumnaFinLiga {
    const char* const* cabecera;  // null: no column
    int xCabecera;
    int x;
    int filas;
    FnEquipoFinLiga equipo;
};

// A champion or runner-up: its caption and, right-aligned, the club's name.
struct CPuestoFinLiga {
    const char* const* texto;  // null: not shown
    CRectangulo rcTexto;
    CRectangulo rcNombre;
};

struct CFormaFinLiga {
    int32_t idCompeticion;
    const char* etiqueta;
    int ancho, alto;
    int imagen;   // background picture index (-1: none)
    int xTitulo;  // the name in (x, 4) to (x + 184, 22)
    CPuestoFinLiga campeon, subcampeon;
    CColumnaFinLiga columnas[3];
    // Whether the league's places are settled (null: the league looks before asking for the window).
    bool (*asentada)(CCompeticion& competicion);
};

class CVentanaFinLigaFilas : public CVentanaFinalLiga {
public:
    explicit CVentanaFinLigaFilas(const CFormaFinLiga& forma) : m_forma(forma) {}
    CTamano GetTamano() const override { return CTamano(m_forma.ancho, m_forma.alto); }
    void PaintWindow(CGFXDrawContext& dc) override;
    const CFormaFinLiga& Forma() const { return m_forma; }

    static const CFormaFinLiga kFormas[];
    static const int kNumFormas;
    // The row of a competition id (null for another).
    static const CFormaFinLiga* Forma(int32_t idCompeticion);
    // The window of a settled league of the table (null before, or for another competition).
    static CPaginaBase* CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo);
    static void Instalar();

private:
    const CFormaFinLiga& m_forma;
};

class CVentanaFinLigaGrupo;

struct CFormaFinGrupo {
    int32_t idCompeticion;
    const char* etiqueta;
    int ancho, alto;
    // The group the window shows, from the competition it was asked of and the index asked for; -1
    // refuses the window (a group the league does not have, or places not settled).
    int (*grupo)(CCompeticion& competicion, int grupo);
    void (*pintar)(CVentanaFinLigaGrupo& v, CGFXDrawContext& dc, CCompeticion& competicion);
    // Whether the window of that group paints a ground of its own (null: every group's does).
    bool (*fondo)(int grupo);
};

class CVentanaFinLigaGrupo : public CVentanaFinalLiga {
public:
    CVentanaFinLigaGrupo(const CFormaFinGrupo& forma, int grupo) : m_forma(forma), m_nGrupo(grupo) {}
    CTamano GetTamano() const override { return CTamano(m_forma.ancho, m_forma.alto); }
    void PaintWindow(CGFXDrawContext& dc) override;
    int Grupo() const { return m_nGrupo; }
    const CFormaFinGrupo& Forma() const { return m_forma; }
    bool PintaFondo() const override { return !m_forma.fondo || m_forma.fondo(m_nGrupo); }

    // The title: the text upper-cased (copied bounded) in the rectangle, font "helneb11".
    void TituloEn(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto);
    // The clubs of the list that play in the window's group, one a row from the top of the column at x,
    // at most `filas` (ids 0 skipped, no empty row between two names).
    void FilasDelGrupo(CGFXDrawContext& dc, CCompeticion& c, int x, const CLista<uint16_t>& lista, int filas);

    static const CFormaFinGrupo kFormas[];
    static const int kNumFormas;
    static const CFormaFinGrupo* Forma(int32_t idCompeticion);
    static CPaginaBase* CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo);
    static void Instalar();

private:
    const CFormaFinGrupo& m_forma;
    int m_nGrupo;
};
