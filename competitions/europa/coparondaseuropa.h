// CCopaRondasEuropa: what the UEFA and Intertoto cups share as continental cups of two-leg rounds
// that the champions' cup feeds: the update file under a prefix the continental cups share, the
// entrants' answers, the champion and runner-up, the per-player hooks, the figures from a club's
// matches, and the pictures and colours (the Intertoto cup shows the UEFA cup's but for its
// champion's picture).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "competitions/clasificadosporpais.h"
#include "competitions/competicionungrupo.h"
#include "competitions/listaids.h"

class CPlazasEuropeas;

class CCopaRondasEuropa : public CCompeticionUnGrupo, public CReceptorCopaEuropa, public CConEntrantesEuropa {
public:
    using CCompeticionUnGrupo::CCompeticionUnGrupo;

    // The entrants: the clubs of every round, in order.
    int GetNumEquipos() override;
    uint16_t GetEquipo(int indice) override;
    bool EsParticipante(uint32_t equipo) override;
    bool EsCopaInternacional() override { return true; }
    bool EsPaisExtranjero(uint32_t) override { return false; }
    // Both cups describe themselves alike; their one group is named as the cup.
    const CDescriptorCompeticion& GetDescriptor() const override;
    // A date's text: its round's first- or second-leg text; none for another date.
    char* DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam) override;
    // The objective's text is its level's; the rounds passed count over the cup's rounds.
    const char* GetTextoNivelObjetivo(int nivel) override { return GetTextoNivel(nivel); }
    int GetRondasSuperadas(uint32_t equipo) override;
    // Whether a club (or any of the clubs) plays on the date: before the draw, the waiting round's
    // clubs on its dates; then the clubs of every complete round on its first or second leg.
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override;
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;

    // Bookings, sendings-off and injuries count under the cup being played.
    void AlAmonestar(CJugador* pJugador) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;

    // The update file: the cup's record under the shared prefix, known by its tag; a damaged one is
    // tried on a scratch cup first, so that this one stays as it was.
    bool EscribirActualizacion() override;
    bool LeerActualizacion() override;

    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

    // Frees the rounds (true) or makes them for the entrants (false).
    virtual bool CrearRondas(bool soloLiberar) = 0;

    using CCompeticionUnGrupo::m_nCampeon;
    using CCompeticionUnGrupo::m_nNumeroFichero;
    using CCompeticionUnGrupo::m_nSubcampeon;
    uint8_t m_bPreparada = 0;
    CPlazasEuropeas* m_pPlazas = nullptr;             // the champions' cup's; not owned
    CClasificadosPorPais* m_pClasificados = nullptr;  // the champions' cup's; not owned

protected:
    // The entrants in order, the figure `tipo` (0 played to 5 goals against) of a club, the id the
    // per-player counts go under.
    virtual void ListaEntrantes(CListaIds& lista) = 0;
    int Estadistica(uint32_t equipo, int tipo) override = 0;
    uint32_t IdActual() const;
    // A cup's rounds: n rounds of tam[r] places, their matches, each round's first- and second-leg
    // dates and the texts of those dates.
    struct CRondas {
        int n;
        const int* tam;
        CListaIds* equipos;
        CLista<CPartido>* partidos;
        CNXDate* ida;
        CNXDate* vuelta;
        const char* const* const (*textosFecha)[2];
    };
    virtual CRondas Rondas() = 0;
    // Whether round r counts for the date queries, and the round whose clubs wait for the cup's
    // first draw (-1 once it is made).
    virtual bool RondaCompleta(int r) const = 0;
    virtual int RondaEnEspera() const = 0;
    // The rounds' part of the saved record: the places of every round, their matches, the dates,
    // then the champion and runner-up.
    void EscribirRondas(CNXOutputStream& f);
    void LeerRondas(CNXInputStream& f);
    // Those fields for both directions (the rounds' view serves both).
    template <class Paso>
    void CamposRondas(Paso p);
    // The round the next draw forms: `primera` while the cup waits for its first draw (its phase is
    // `faseEspera`), the one after the round under way for rounds 0 to 3, none (-1) otherwise.
    static int RondaDelSorteo(int fase, int faseEspera, int primera);
    // Forms round r's two-legged ties (as EliminatoriasEuropa::EmparejarIdaVuelta) once each club
    // holds one place and none is left that `fuera` keeps out; `anotar` sees each match set.
    void FormarRonda(int r, const std::function<bool(uint16_t)>& fuera,
                     const std::function<void(CPartido&, bool)>& anotar = nullptr);
    // The update record's tag, and an empty cup of the same kind to try a record on.
    virtual const char* EtiquetaActualizacion() const = 0;
    virtual std::unique_ptr<CCompeticion> CopaDePrueba() const = 0;

    uint8_t m_abPaisesEntrantes[256] = {};  // countries whose league handed its own clubs this change
};
