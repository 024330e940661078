// CAnimacionesSim: the one store of the figures' skeletal animations during a match: the record
// map of the catalogue, the loaded clips with their foot contact frames, the shared skeleton, and
// the skeleton callbacks that start a clip, step it and decide when a queued clip takes over.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "simulator/presentation/catalogoanimaciones.h"

// A loaded clip with what the set keeps beside the engine's data.
class CAnimacionSim : public CAnimacion {
public:
    // Releases the clip's keys and hooks and forgets the set's values.
    void Destruir();

    uint8_t m_bCargadaSim = 0;
    int32_t m_nIndice = -1;     // catalogue record
    int32_t m_nEnlace = -1;     // the record it leads into (itself: looping)
    uint8_t m_bBase = 0;        // it is its own link
    int32_t m_nFrames = 0;
    int32_t m_nApoyoPieB = 0;   // frame at which the end of leg chain B is lowest
    int32_t m_nApoyoPieA = 0;   // the same for chain A
    // Its own queue entry: record, cross-fade, feet, turn (radians), turning, free, blend, kind.
    ColaInfo m_Cola{-1, 1, 0, 0.0f, 0, 1, 1, 0};
    // A counter cleared by a switch that answered yes (the leading foot is the skeleton's).
    int32_t m_nContador = 0;
};

// A clip as one of the set's, null for a clip of another class. Asked several times a tick for
// every figure: a clip of exactly this class is told by its type's record being this class's own
// (one load from the clip's table, no name compared), the general cast is left for the rest.
inline CAnimacionSim* ComoAnimacionSim(CAnimacion* a)
{
    if (a && &typeid(*a) == &typeid(CAnimacionSim))
        return static_cast<CAnimacionSim*>(a);
    return dynamic_cast<CAnimacionSim*>(a);
}

// One catalogue record's place in the set: loaded flag and clip number (-1 while not loaded).
struct EntradaAnimacion {
    uint8_t bCargada = 0;
    int32_t nObjeto = -1;
};

class CAnimacionesSim;

// A match's animation set is kept once a process, and the next match that would make the same set
// gets a copy of it instead of reading or making every clip again: its own records, clips and
// skeleton, as a fresh load would give them. The same set: the same catalogue, interpolation and
// in-memory maker, and every file the load read or found missing (each record's, the skeleton's)
// where and as it was, by its place, size, times and file number. A set with a damaged file, or one
// read from a file changed in the two seconds before (a file's time is no finer than the clock's
// tick), is not kept. Forgetting it makes the next match load afresh; the count says how many
// loads were copies.
void OlvidarAnimacionesHechas();
int NumAnimacionesCopiadas();

// A skeleton callback: (set, skeleton, clip). The start callback gets the clip that begins, the
// frame step the clip of the step, a switch callback the queued clip; a switch answers whether the
// queued clip takes over now.
using FnEsqueletoSim = bool (*)(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* anim);

struct SGrupoCallbacks {
    FnEsqueletoSim apFn[3] = {nullptr, nullptr, nullptr};
    int32_t nPalabra = 0;
    int32_t nCero = 0;
};

class CAnimacionesSim {
public:
    // Foot flags of a queue entry: a switch may happen just after that foot's contact frame.
    static constexpr int kPieB = 1;
    static constexpr int kPieA = 16;
    // Skeleton parameters: the replay length, the queue size and the cross-fade length.
    static constexpr int kLongitudRepeticion = 500;
    static constexpr int kTamCola = 30;
    static constexpr int kLongFundido = 6;

    CAnimacionesSim();
    ~CAnimacionesSim();
    CAnimacionesSim(const CAnimacionesSim&) = delete;
    CAnimacionesSim& operator=(const CAnimacionesSim&) = delete;

    // Registers one record and, when flag 3 is set, loads its file. True when loaded or only
    // registered; false when the file is missing, names a skeleton that cannot be made or holds
    // no readable clip (the record then stays unloaded).
    bool CargarAnimacion(const char* ruta, int indice, int enlace, int pies, uint8_t giro, float giroRad,
                         uint8_t hardware, uint8_t flag1, uint8_t flag2, uint8_t flag3);
    // Loads a registered record on first use with the catalogue's values and its own cross-fade
    // flag; the set's default on-demand loader.
    static void CargarDiferida(CAnimacionesSim& set, int registro);
    // The clip of a record, loaded on demand; null when it cannot be loaded. Asked many times a
    // tick for every figure: a loaded record is answered here, the rest by the loader's path.
    [[gnu::always_inline]] CAnimacionSim* ObtenerAnimacion(int registro)
    {
        if (registro >= 0 && registro < NumEntradas()) {
            const EntradaAnimacion& e = m_aRegistro[static_cast<std::size_t>(registro)];
            if (e.bCargada)
                return e.nObjeto >= 0 && e.nObjeto < NumAnimaciones()
                           ? m_aAnimaciones[static_cast<std::size_t>(e.nObjeto)].get()
                           : nullptr;
        }
        return ObtenerAnimacionCargando(registro);
    }
    // Whether a record has contact frames, loading it on first use (false when it has no clip).
    bool TieneVentanaContacto(int registro)
    {
        const CAnimacionSim* a = ObtenerAnimacion(registro);
        return a && a->TieneVentana();
    }
    // Whether a frame lies within a record's contact frames, both ends included (the record loaded
    // on first use; false for a record without them).
    bool FotogramaEnVentana(int registro, int fotograma)
    {
        const CAnimacionSim* a = ObtenerAnimacion(registro);
        return a && a->TieneVentana() && fotograma >= a->GetPrimerContacto() && fotograma <= a->GetUltimoContacto();
    }

    // The shared skeleton from "simuldat//" + name, made once; false when it cannot be made.
    // Without the file, the in-memory maker's skeleton when one is installed.
    bool CrearEsqueleto(const char* nombre);
    // The skeleton file the set's clips named, whether or not it could be read ("" when no clip
    // came from a file).
    const std::string& FicheroEsqueleto() const { return m_sFicheroEsqueleto; }

    // Where the game folder lacks the figures' files (headless tools, benches, tests), a maker of
    // the shared skeleton and of any record's clip in memory, installed by whoever can make them
    // (none: such records stay unloaded and a figure cannot start). The clip maker fills the clip
    // as read from a file, before the set's own preparation, and gives the same clip for a record
    // every time: a match's set made from it is kept and copied for the next match (see
    // OlvidarAnimacionesHechas).
    struct SFabricaMemoria {
        bool (*esqueleto)(CEsqHum& esq) = nullptr;
        bool (*clip)(int registro, CAnimacion& anim) = nullptr;
    };
    static void InstalarFabricaMemoria(const SFabricaMemoria& f) { s_Fabrica = f; }
    static const SFabricaMemoria& FabricaMemoria() { return s_Fabrica; }
    // The two contact frames of a loaded clip.
    void CalcularApoyos(CAnimacionSim& anim) const;
    // Grows or shrinks the clip list to n: surplus clips are released, new ones are empty.
    void Redimensionar(int n);
    // Removes clip i and closes the gap (the record map keeps its numbers: callers fix them).
    void QuitarAnimacion(int i);
    // Releases the skeleton, every clip and the record map.
    void Vaciar();
    // Takes another set's load as if this set had made it: a copy of its record map, clips and
    // skeleton, which this set then plays and loads into on its own (the other set is left as it
    // is). The options, callbacks, catalogue and on-demand loader stay this set's.
    void CopiarCargaDe(const CAnimacionesSim& otro);
    void Liberar() { Vaciar(); }

    int NumAnimaciones() const { return static_cast<int>(m_aAnimaciones.size()); }
    CAnimacionSim* Animacion(int i) const;
    int NumEntradas() const { return static_cast<int>(m_aRegistro.size()); }
    const EntradaAnimacion& Entrada(int registro) const { return m_aRegistro[static_cast<std::size_t>(registro)]; }
    CEsqHum* Esqueleto() const { return m_pEsqueleto.get(); }
    int NumCargadas() const { return m_nCargadas; }

    // ---- skeleton callbacks -------------------------------------------------------------------
    static bool Arranque(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* anim);
    static bool PasoFrame(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* anim);
    static bool CambioApoyo(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* sig);
    static bool FinCicloOLibre(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* sig);
    static bool CercaApoyo(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* sig);
    static bool PieCercanoFinCiclo(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* sig);
    static bool FinCiclo(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* sig);
    static bool PieCercanoGiro(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* sig);
    static bool FinCicloGiro(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* sig);
    static bool ApoyoOFinCiclo(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* sig);
    // Calls callback `slot` of group `grupo` (1 to 5); false when there is none.
    bool Llamar(int grupo, int slot, CEsqHum& esq, CAnimacionSim* anim);

    // The five groups: starts; contact switch, cycle end or free, near contact; nearest foot at
    // cycle end, cycle end, cycle end; nearest foot turning, cycle end turning, contact or cycle
    // end; frame steps.
    SGrupoCallbacks m_aGrupos[5];

    // Options: 1, and set when interpolated animations on hardware are off.
    uint8_t m_abOpciones[2] = {1, 0};
    // Presentation mode 2 (nothing drawn).
    uint8_t m_bModo2 = 0;
    // Records registered before the load pass ended (while 0 every call registers its record).
    int m_nRegistrados = 0;
    // The catalogue pass is over: later loads (on demand) register nothing, even when no clip
    // was loaded at start and the count above is still 0.
    bool m_bRegistroCerrado = false;
    // Called with a record whose clip is needed and not loaded.
    void (*m_pCargaDiferida)(CAnimacionesSim& set, int registro) = nullptr;
    // The catalogue whose records the on-demand loader reads.
    SCatalogoAnimaciones m_Catalogo;
    // Called by the frame step for every cross-fade step after the first, with the step: the
    // figure's replay track notes it (none: nothing noted).
    void (*m_pAnotarPaso)(CEsqHum& esq, int paso) = nullptr;

    // The set of the running match.
    static CAnimacionesSim* s_pActual;

private:
    static SFabricaMemoria s_Fabrica;
    // ObtenerAnimacion of a record not loaded (or out of range): the on-demand loader's turn.
    CAnimacionSim* ObtenerAnimacionCargando(int registro);
    // The in-memory skeleton (when none was made from a file) and a record's clip made in memory.
    bool CrearEsqueletoMemoria();
    bool CargarDeMemoria(int indice, int enlace, int pies, uint8_t giro, float giroRad, uint8_t hardware,
                         uint8_t flag1, uint8_t flag2);
    // The preparation of a clip just read and its place in the set.
    void PrepararClip(CAnimacionSim& a, int indice, int enlace, int pies, uint8_t giro, float giroRad,
                      uint8_t hardware, uint8_t flag1, uint8_t flag2);
    std::vector<std::unique_ptr<CAnimacionSim>> m_aAnimaciones;
    std::vector<EntradaAnimacion> m_aRegistro;
    std::unique_ptr<CEsqHum> m_pEsqueleto;
    std::string m_sFicheroEsqueleto;
    int m_nCargadas = 0;
};
