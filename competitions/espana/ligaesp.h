// CLigaEsp: what the Spanish first and second divisions share beyond the double round robin: the
// fixed matchday dates, the update file, the objective texts, the result values and the board's
// confidence, the failed objective, the foreign-player rules, the per-player hooks, the pictures,
// the extra matches that a saved record may bring, the saved record's head and the steps of the
// season change.
#pragma once
#include <cstdint>

#include "competitions/imagenescompeticion.h"
#include "competitions/ligacalendario.h"
#include "competitions/registrocampos.h"
#include "core/partido.h"

class CLigaEsp : public CLigaCalendario {
public:
    // What tells one Spanish league from the other in its names and objectives.
    struct CConstantes {
        const char* const* m_ppNombre;       // the long and short name texts
        const char* const* m_ppNombreCorto;
        const char* const* m_ppObjetivos;    // objective texts, one per level from m_nNivelMin
        int m_nNivelMin, m_nNivelMax;        // the league's board objective levels
        int m_anUmbrales[3];                 // percentage from which each level but the last is set
        int m_nPosiciones;                   // places with a "POS n" text
        const char* m_szEtiqueta;            // the saved record's tag (five letters)
        uint16_t m_nMaxEquiposRegistro;      // a record with more teams is refused
        uint16_t m_nMaxExtrasRegistro;       // ... or with more additional ids
        int32_t m_anOtrasLesion[4];          // the competitions in which an injury here also counts
    };

    // An extra match (a decider) that only a saved record or an update file can bring: kept,
    // reported on its date and saved again; never played.
    struct CPartidoExtra {
        bool m_bHay = false;
        CPartido m_Partido;
        CNXDate m_Fecha;
    };

    CLigaEsp(const int32_t& id, const CNXDate* fechas, int numFechas, const char* prefijoFichero,
             const CConstantes& constantes);

    // Reads the update file once (a new game): with a file, the season data are prepared and the
    // record read (the file is deleted when it loads, kept and false when not); without one the
    // calendar is generated from the entrant order on the built-in dates (false when no teams).
    bool LeerActualizacion() override;
    bool EscribirActualizacion() override;
    KLB_RESPUESTAS_NOMBRE
    char* GetNombre(char* buffer, int tam) override;
    char* GetNombreCorto(char* buffer, int tam) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    // The highest level whose threshold the percentage reaches; the last level below them all.
    int GetNivelPorPorcentaje(int porcentaje) override;
    // The text of a level, clamped to the league's levels.
    const char* GetTextoNivelObjetivo(int nivel) override;
    const char* GetTextoNivel(int nivel) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    // The record's head, then the division's own fields (CamposPropios); refused
    // (false) without season data. A record is read whole before its entrants count as set.
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    // The objective is still acceptable (each division gives its table).
    virtual bool ObjetivoAceptable(uint32_t equipo) = 0;
    // Failed: not even acceptable, for an entrant whose objective level is one of the league's.
    bool ObjetivoFallado(uint32_t equipo) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    // One pass over the date's matchday and the extra matches.
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    int GetLimiteExtranjerosPlantilla() override;
    const char* GetTextoLimitePlantilla() override;
    bool EsLigaPrincipal() override;
    int ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo) override;
    int GetExpectativa(uint32_t equipo, int nivel) override;
    const char* GetTextoIntervalo(int32_t nIgnorado) override;
    const char* GetTextoIntervaloPlural(int32_t nIgnorado) override;
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    CPaginaBase* CrearPaginaClasificacion(int grupo) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }

    // The date is one of the matchday dates.
    bool EsFechaDePartido(const CNXDate& fecha) const { return JornadaDeFecha(fecha) >= 0; }
    // The text of a position (0-based) "POS n"; null outside 0..21.
    static const char* TextoPosicion(int nivel);
    // The current competition's id while its matches are played (this league's otherwise).
    int32_t IdCompeticionActual() const;

    int NumExtras() const { return m_nNumExtras; }
    CPartidoExtra& Extra(int i) { return m_aExtras[i]; }

protected:
    // The division's own fields of its saved record, after the head (inside IntentarRegistro),
    // named once for both directions.
    virtual void CamposPropios(CEscrituraCompeticion r) const = 0;
    virtual void CamposPropios(CLecturaCompeticion r) = 0;
    // The additional ids the record's head carries (none by default).
    virtual CLista<uint16_t>* ExtrasRegistro() { return nullptr; }
    // The team's objective level and its 0-based place in the current standings; false for a club
    // that does not play here.
    bool NivelYPosicion(uint32_t equipo, int& nivel, int& posicion);
    // Clears the season-end places (the season change's second pass starts with it).
    virtual void LimpiarPlazas() = 0;
    // In a table of n ids, each club of `salen` gives its place to the club of `entran` at the same
    // index; nothing when the two lists differ in length.
    static void CambiarPlazas(uint16_t* tabla, int n, const CListaIdsEquipo& salen, const CListaIdsEquipo& entran);
    // The season change's first pass: a fresh hand-over record, or null (no hand-over) without
    // season data or with another team count than `numEquipos`.
    template <class TCambio>
    TCambio* AbrirTraspaso(void** ppTraspaso, int numEquipos)
    {
        *ppTraspaso = nullptr;
        if (!m_bDatos || m_nNumEquipos != numEquipos)
            return nullptr;
        return NuevaVacia<TCambio>();
    }
    // The season change's second pass: the places cleared, the next season's clubs set from the
    // hand-over record by `poner`, and on success the built-in dates and the calendar from their
    // order. The record is freed in every case; false without one.
    template <class TCambio, class Poner>
    bool CerrarTraspaso(void** ppTraspaso, Poner&& poner)
    {
        auto* r = static_cast<TCambio*>(*ppTraspaso);
        if (!r)
            return false;
        LimpiarPlazas();
        m_bEquiposPuestos = false;
        PrepararTemporada(true);
        const bool hecho = poner(*r);
        if (hecho) {
            PonerFechasTemporada();
            GenerarCalendarioInicial();
        }
        delete r;
        *ppTraspaso = nullptr;
        return hecho;
    }
    // An extra-match slot as fields of the record: its flag byte (only the byte 1 sets it), then the
    // match and the date when set.
    template <class Paso, class Extra>
    static void CampoExtra(Paso r, Extra& x)
    {
        r.BanderaUno(x.m_bHay);
        if (x.m_bHay) {
            r.Partido(x.m_Partido);
            r.Fecha(x.m_Fecha);
        }
    }
    // The record's head for both directions (CEscrituraCompeticion, CLecturaCompeticion): the tag
    // (five letters), the entrants-set flag, the team count, then the entrants, the order and the
    // tie-break numbers, the matches and the dates. With `extras` its count follows the team count
    // and its ids follow the order. Read, a team count or more extra ids than the league's maximum,
    // or arrays that do not fit in what is left, are refused (throws) before anything is sized.
    // Answers the entrants-set flag, for Cargar to set once the whole record is read.
    template <class Paso>
    bool CamposCabecera(Paso r, CLista<uint16_t>* extras);

    const char* m_szPrefijo;
    const CConstantes& m_Constantes;
    CPartidoExtra m_aExtras[2];
    int m_nNumExtras = 0;
    bool m_bLeyendoFichero = false;  // an update file was opened
};
