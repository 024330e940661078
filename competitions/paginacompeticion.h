// The two page interfaces through which a competition shows its results and its standings inside the
// competition screens, and the table of page makers that the screens fill at start-up.
#pragma once
#include <cstdint>

class CCompeticion;
class CGFXDialog;

// A results page: one matchday of a league, a cup's rounds, a final, a play-off or a group stage. The
// screen that asked for it owns it and ends it with LiberarPagina.
class CPaginaCompeticion {
public:
    // Whether the page can be opened for this competition now (the window argument is not used).
    virtual bool PuedeAbrir(CGFXDialog* padre, CCompeticion* competicion);
    // Opens the page inside the screen dialog: stores the four values, creates its windows and controls
    // as children of `padre` in control group `grupo`, shows its first state. False when a window it
    // needs cannot be created; the page is then released by the caller in whatever state it is.
    virtual bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) = 0;
    virtual CCompeticion* GetCompeticion() = 0;
    virtual ~CPaginaCompeticion() = default;
    // Deletes the page.
    virtual void Liberar();
};

// A standings page (the leagues' tables); the same life cycle with Crear in place of Abrir.
class CPaginaBase {
public:
    virtual ~CPaginaBase() = default;
    virtual bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) = 0;
    virtual CCompeticion* GetCompeticion() = 0;
    virtual void Liberar();
    // Two queries that no screen asks; false here.
    virtual bool Consulta1(int32_t a, int32_t b);
    virtual bool Consulta2();
};

// Ends a page held through the pointer and clears the pointer; nothing on a null page.
void LiberarPagina(CPaginaCompeticion*& pagina);
void LiberarPagina(CPaginaBase*& pagina);

// Kinds of page a competition creates for the screens.
enum class ETipoPaginaComp {
    kJornada,        // the matchday or round results page
    kClasificacion,  // the standings page
    kFinTemporada,   // the end-of-season window of a settled league
};

// Makers of the pages, by competition id and page kind. The screens put theirs into the table at
// start-up; without a maker a competition hands out no page.
using FnCrearPaginaResultados = CPaginaCompeticion* (*)(CCompeticion& competicion, int grupo);
using FnCrearPaginaBase = CPaginaBase* (*)(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo);

namespace FabricaPaginas {
// Puts the maker of the results pages of a competition id into the table (null takes it out); answers
// the previous one.
FnCrearPaginaResultados SetCreadorResultados(int32_t competicion, FnCrearPaginaResultados fn);
// The same for the standings and end-of-season pages of a competition id (kJornada is refused: null).
FnCrearPaginaBase SetCreadorBase(int32_t competicion, ETipoPaginaComp tipo, FnCrearPaginaBase fn);
// Empties the table.
void Vaciar();
// A new page from the table for the competition (owned by the caller), or null without a maker.
CPaginaCompeticion* CrearResultados(CCompeticion& competicion, int grupo);
CPaginaBase* CrearBase(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo);
}  // namespace FabricaPaginas
