// CCopaEliminatoriaIng: what the two English knock-out cups (the FA Cup and the League Cup) keep
// and answer alike: the update file's prefix, the phase, the pools' validity, a new edition built
// from the pools (and the season change's two passes that hand the leagues' final tables over to
// them), the player hooks, the round in the status text, the objectives and statistics over the
// rounds and the record's head and rounds. Each cup keeps its rounds, pools, dates, draw and day.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "competitions/competicionungrupo.h"
#include "platform/lienzo/lista.h"

class CCopaEliminatoriaIng : public CCompeticionUnGrupo {
public:
    // Pools a cup may have at the most.
    static constexpr int kMaxBombos = 6;

    // `prefijo` names the update file; `faseNueva` is the cup's phase before its first round;
    // `ultimaRondaEstado` the last phase the status text gives as a round number; `tamBombos` the
    // sizes of its `numBombos` pools (kMaxBombos at the most), which must outlive it.
    CCopaEliminatoriaIng(int32_t id, const char* prefijo, int32_t faseNueva, int32_t ultimaRondaEstado,
                         const int* tamBombos, int numBombos);
    ~CCopaEliminatoriaIng() override;

    // Fills the pools from one id list each (a null list leaves its pool empty); false, with every
    // pool emptied, when they are not valid.
    virtual bool PonerBombos(const uint16_t* const* listas) = 0;
    // Releases the rounds (and with `liberar` the pools); otherwise sizes them from the pools.
    virtual bool PrepararRondas(bool liberar) = 0;
    // Every tie's dates in the season under way.
    virtual void PonerFechas() = 0;

    // The first pass hands the pools' lists over from the four divisions' final tables (false when
    // they cannot be read); the second builds the new edition from them (false when its pools are
    // not valid).
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    bool EscribirActualizacion() override;
    bool LeerActualizacion() override;
    // The one group of the cups has no name of its own.
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override
    {
        return CCompeticion::GetNombreGrupo(grupo, buffer, tam);
    }
    int GetPuestoActual(uint32_t equipo) override;
    int GetNivelObjetivo(uint32_t equipo) override;
    int GetRondasSuperadas(uint32_t equipo) override;
    void AlAmonestar(CJugador* pJugador) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t rojas) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;

    using CCompeticionUnGrupo::m_nCampeon;
    using CCompeticionUnGrupo::m_nNumeroFichero;
    using CCompeticionUnGrupo::m_nSubcampeon;
    int32_t m_nFase;
    bool m_bEquiposValidos = false;

protected:
    // The rounds the cup's answers read: each round's clubs, its first matches and their second ones
    // (second legs or replays), and the phase once the final is decided.
    struct CRondas {
        CLista<uint16_t>* equipos;
        CArrayPartidos* primeros;
        CArrayPartidos* segundos;
        int numRondas;
        int32_t faseTerminada;
    };
    virtual CRondas Rondas() = 0;
    int Estadistica(uint32_t equipo, int tipo) override;
    // The text of a level (brought into 0 .. n - 1) from the cup's `n` level texts.
    static const char* TextoNivel(const char* const* const* textos, int n, int nivel);
    // The record's head: the tag, the phase (0 before the first round, else the phase + 1) and the
    // pools' validity. Reading throws the record failure on another tag or a phase past them.
    void EscribirCabecera(CNXOutputStream& f, const char* etiqueta) const;
    void LeerCabecera(CNXInputStream& f, const char* etiqueta);
    // The rounds' lists, then their first matches and their second ones, for both directions
    // (CEscrituraCompeticion, CLecturaCompeticion): count and items each; reading, each count must be
    // the sized one (throws 1).
    template <class Paso>
    void CamposRondas(Paso r)
    {
        const CRondas c = Rondas();
        for (int i = 0; i < c.numRondas; ++i)
            r.Lista(c.equipos[i]);
        for (CArrayPartidos* partidos : {c.primeros, c.segundos})
            for (int i = 0; i < c.numRondas; ++i)
                r.Lista(partidos[i]);
    }
    // The first round's clubs from its pools.
    virtual void LlenarPrimeraRonda() = 0;
    // A new edition's result: the phase before the first round, no champion or runner-up.
    virtual void LimpiarResultado();
    // The pools from the lists, then, when they give rounds, the dates and the first round.
    void MontarEdicion(const uint16_t* const* listas);
    // A reset: the update file's number, the pools not yet valid, a new edition's result and the
    // edition built from the lists.
    void EmpezarEdicion(uint16_t numeroFichero, const uint16_t* const* listas);
    // The next edition's pool lists from the four divisions' final tables (Premier League first).
    virtual void ListasDeBombos(CLista<uint16_t> (&tablas)[4], CLista<uint16_t>* listas) = 0;
    // A round's draw for its `n` clubs shown (or sent, online): the cup's draw title `textoTitulo`,
    // the round's date as the cup describes it for the subtitle (in capitals when asked), its first
    // matches and their second ones (second legs or replays; `soloIda` when only the first are drawn).
    void PresentarSorteoRonda(const char* textoTitulo, const CNXDate& fecha, int n, CPartido* primeros,
                              CPartido* segundos, bool soloIda, bool mayusculas);

private:
    const char* m_szPrefijo;
    int32_t m_nFaseNueva;
    int32_t m_nUltimaRondaEstado;
    const int* m_pTamBombos;
    int m_nNumBombos;
};
