// CCompeticion: the root of every competition. The season loop, the match day, the club model and the
// competition screens see a competition only through the virtual operations declared here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <vector>

#include "competitions/descriptor.h"
#include "competitions/esquemacolores.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/indiceequipos.h"
#include "core/fecha.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lista.h"

class CJugador;
class CPartido;
class CPaginaBase;
class CPaginaCompeticion;
class CNXInputStream;
class CNXOutputStream;

using CListaIdsEquipo = CLista<uint16_t>;        // team ids
using CListaPunterosPartido = CLista<CPartido*>;  // match records of a matchday, not owned

// Team ids asked about at once (the clubs of a day's matches): the ids in the order given with the
// 0s left out, and a bit for each id from the smallest to the largest, so that a competition can
// test its fixtures' clubs against the whole set in one pass.
class CEquiposConsulta {
public:
    CEquiposConsulta(const uint16_t* ids, int n);
    bool Contiene(uint32_t equipo) const
    {
        const uint32_t d = equipo - m_nMinimo;
        return d < m_nCubiertos && ((m_aBits[d >> 6] >> (d & 63)) & 1u) != 0;
    }
    const std::vector<uint16_t>& Ids() const { return m_aIds; }
    // Whether any club of a list (0s for free places) is in the set.
    template <class Lista>
    bool ContieneAlguno(const Lista& lista) const
    {
        for (uint16_t t : lista)
            if (t && Contiene(t))
                return true;
        return false;
    }
    // Whether fn answers true for any id of the set (asked in order, up to the first true).
    template <class Fn>
    bool Alguno(Fn fn) const
    {
        for (uint16_t t : m_aIds)
            if (fn(t))
                return true;
        return false;
    }

private:
    std::vector<uint16_t> m_aIds;
    std::vector<uint64_t> m_aBits;
    uint32_t m_nMinimo = 0;
    uint32_t m_nCubiertos = 0;
};

class CCompeticion {
public:
    // Builds the empty participants index and stores the id (1000..8012).
    explicit CCompeticion(const int32_t& id);
    CCompeticion(const CCompeticion&) = delete;
    CCompeticion& operator=(const CCompeticion&) = delete;

    int32_t GetId() const { return m_nId; }
    // The id of the competition whose match the match day is playing (the game's current one),
    // else this one's: what a booking, a sending-off or an injury is put down to.
    int32_t IdEnJuego() const;
    CIndiceEquipos& GetIndice() { return m_indice; }

    // Season change in two passes. The first pass works out the next season's teams into a record
    // that it hands out through *ppTraspaso (the record belongs to the competition); the second pass
    // (bPrimeraPasada false, the same pointer) installs them and builds the new calendar. The answer
    // tells whether the competition's step is done.
    virtual bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) = 0;
    virtual ~CCompeticion();
    virtual const CDescriptorCompeticion& GetDescriptor() const;
    // Names: the buffer forms copy the text when its length is below the size and answer the buffer,
    // else null.
    virtual char* GetNombre(char* buffer, int tam);
    virtual const char* GetTextoNombre();
    virtual char* GetNombreCorto(char* buffer, int tam);
    virtual const char* GetTextoNombreCorto();
    virtual char* GetNombreGrupo(int grupo, char* buffer, int tam);
    // A caption for what the competition plays on that date (for example the matchday number).
    virtual char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam);
    // Writes the update file through Guardar and releases the season data.
    virtual bool EscribirActualizacion();
    virtual bool GuardarExtra(CNXOutputStream& fichero);
    virtual bool Guardar(CNXOutputStream& fichero);
    virtual bool CargarExtra(CNXInputStream& fichero);
    virtual bool Cargar(CNXInputStream& fichero);
    // Sets the update-file number; answers the previous one.
    virtual uint16_t SetNumeroFichero(uint16_t numero) = 0;
    // The team's match on that date; the date's caption (DescribirFecha) goes into the buffer.
    virtual bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto,
                               int tam) = 0;
    // Whether the team has a match on that date: by default, whether BuscarPartido finds one.
    virtual bool TienePartido(const CNXDate& fecha, uint32_t equipo);
    // Whether any team of the set has a match on the date: TienePartido asked for each in turn. A
    // competition that answers from one pass over its fixtures gives the same answer.
    virtual bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos);
    virtual int GetNumEquipos() = 0;
    virtual int GetNumEquiposTotal();
    virtual uint16_t GetEquipo(int indice) = 0;
    virtual bool EsParticipante(uint32_t equipo) = 0;
    virtual int GetNumGrupos() = 0;  // 1 without groups
    // Shorthand for GetNumGrupos.
    int ContarGrupos() { return GetNumGrupos(); }
    virtual int GetNumGruposPropios();
    virtual int GetNumEquiposGrupo(int grupo) = 0;
    virtual int GetNumEquiposGrupoPropio(int grupo);
    virtual uint16_t GetEquipoGrupo(int grupo, int indice) = 0;
    virtual bool EsEquipoDeGrupo(int grupo, uint32_t equipo) = 0;
    virtual bool EsCopaInternacional();
    virtual int GetGrupoDeEquipo(uint32_t equipo);  // -1 when in no group
    virtual uint16_t GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano);
    virtual uint16_t GetOnceIdeal(int grupo, int puesto);
    virtual void CalcularOnceIdeal(int grupo);
    // Whether the team's calendar shows this competition: by default, whether it takes part.
    virtual bool JuegaEnCalendario(uint32_t equipo);
    virtual int GetNumFechas();
    virtual const CNXDate* GetFecha(int indice);
    virtual int GetLimiteExtranjerosPlantilla();  // 0xFFFF no limit
    virtual const char* GetTextoLimitePlantilla();
    virtual int GetLimiteExtranjerosAlineacion();  // 0xFFFF no limit
    virtual const char* GetTextoLimiteAlineacion();
    virtual bool EsLigaPrincipal();
    virtual bool EsDivisionInferior();
    virtual int GetNivelPorPorcentaje(int porcentaje);
    virtual const char* GetTextoNivelObjetivo(int nivel);  // null (the default): no board objective text
    virtual int GetNivelObjetivo(uint32_t equipo);
    virtual int GetPosicion(uint32_t equipo);  // -1 none
    virtual int GetPosicionPromedio(uint32_t equipo);
    virtual int GetPosicionEnJornada(uint32_t equipo, int jornada);
    virtual void GetAscendidos(CListaIdsEquipo& lista);
    virtual void GetDescendidos(CListaIdsEquipo& lista);
    virtual void GetPlazasContinentales(CListaIdsEquipo& lista);
    // A player of that nationality counts as foreign here; by default one from outside the common
    // market.
    virtual bool EsPaisExtranjero(uint32_t pais);
    virtual bool EsEquipoExtranjero(uint32_t equipo);
    virtual bool EsJugadorExtranjero(CJugador* pJugador);
    virtual bool EsJugadorIdExtranjero(uint32_t idJugador);
    virtual bool EstaLista();  // ready after start-up
    // Reads the competition's update file and deletes it once read.
    virtual bool LeerActualizacion() = 0;
    virtual uint16_t GetCampeonGrupo(int grupo);
    virtual uint16_t GetCampeon() = 0;  // 0 before it is known
    virtual uint16_t GetSubcampeonGrupo(int grupo);
    virtual uint16_t GetSubcampeon() = 0;
    virtual void Notificar();
    virtual bool AntesDeEmpezar(const CNXDate& fecha);
    // True only for a date strictly later than GetUltimaFecha.
    virtual bool TerminadaEn(const CNXDate& fecha);
    virtual int GetUno();
    virtual CNXDate& GetPrimeraFecha(CNXDate& fecha) = 0;
    virtual CNXDate& GetUltimaFecha(CNXDate& fecha) = 0;
    virtual bool PrepararFecha(const CNXDate& fecha);
    // True when something happened on that date.
    virtual bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) = 0;
    virtual bool JugarFecha(const CNXDate& fecha);
    virtual bool ObjetivoCumplido(uint32_t equipo);
    virtual bool ObjetivoFallado(uint32_t equipo);
    virtual int GetPuestoActual(uint32_t equipo) = 0;
    virtual const char* GetTextoNivel(int nivel) = 0;
    virtual int ValorResultado(int categoria, int categoriaRival, uint32_t equipo);
    virtual int GetExpectativa(uint32_t equipo, int tipo);
    virtual const char* GetTextoIntervalo(int32_t nIgnorado);
    virtual const char* GetTextoIntervaloPlural(int32_t nIgnorado);
    virtual const char* GetTextoIntervaloArticulo(int32_t nIgnorado);
    virtual const char* GetTextoIntervaloArticuloPlural(int32_t nIgnorado);
    virtual bool TieneJornadas(int grupo);
    virtual int GetNumJornadas(int grupo);
    virtual int GetPosicionGrupo(int grupo, uint32_t equipo);
    virtual int GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada);
    virtual void GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista);
    virtual void GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada);
    virtual int GetPuntosEnJornada(int grupo, uint32_t equipo, int jornada);
    virtual void GetPartidosJornada(int grupo, CListaPunterosPartido& lista, int jornada);
    virtual CNXDate& GetFechaJornada(int grupo, CNXDate& fecha, int jornada);
    virtual int GetJornadaDeFecha(int grupo, const CNXDate& fecha);  // -1 none
    virtual bool JornadaJugada(int grupo, int jornada);
    virtual bool HayJornadaJugada(int grupo);
    virtual bool TieneTablaJornadas();
    // A club's matches played, won, drawn and lost and its goals for and against: the figures 0 to 5
    // of Estadistica, unless a competition answers them itself.
    virtual int GetPartidosJugados(uint32_t equipo) { return Estadistica(equipo, 0); }
    virtual int GetPartidosGanados(uint32_t equipo) { return Estadistica(equipo, 1); }
    virtual int GetPartidosEmpatados(uint32_t equipo) { return Estadistica(equipo, 2); }
    virtual int GetPartidosPerdidos(uint32_t equipo) { return Estadistica(equipo, 3); }
    virtual int GetGolesFavor(uint32_t equipo) { return Estadistica(equipo, 4); }
    virtual int GetGolesContra(uint32_t equipo) { return Estadistica(equipo, 5); }
    virtual int GetRondasSuperadas(uint32_t equipo);
    virtual uint16_t GetEquipoDelMes(int grupo, int mes, int ano);
    virtual uint16_t GetJugadorTemporadaEquipo(int grupo, uint32_t equipo);
    virtual uint16_t GetMejorGoleador(int grupo, int& cuenta);
    virtual uint16_t GetMejorPortero(int grupo, int& valor);
    virtual uint16_t GetMejorEquipoAnual(int grupo, int ano);
    virtual int GetConstante1();
    virtual int GetConstante2();
    // Per-player hooks of the match day.
    virtual void AlAmonestar(CJugador* pJugador) = 0;
    virtual void AlExpulsar(CJugador* pJugador) = 0;
    virtual void AlLesionar(CJugador* pJugador) = 0;
    // A match's bookings; by default the competition keeps no count of them.
    virtual void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado);
    // Appends the competition's status (a blank, a caption, " = " and a number) to a text of 256.
    virtual void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2);
    virtual void NotificarValor(int32_t valor);
    // The pages of the competition screens for sub-competition `grupo`, owned by the caller: the root
    // asks the table of page makers for its id (competitions/paginacompeticion.h); null without one.
    virtual CPaginaCompeticion* CrearPaginaPrincipal(int grupo);
    virtual CPaginaBase* CrearPaginaClasificacion(int grupo);
    virtual CPaginaBase* CrearPaginaFinTemporada(int grupo);
    virtual bool EsLiga(int grupo);
    // Picture paths (group ignored by the classes).
    virtual const char* GetImagenTrofeoMedia(int grupo);
    virtual const char* GetImagenTrofeoMini(int grupo);
    virtual const char* GetImagenExtra1(int grupo);
    virtual const char* GetImagenExtra2(int grupo);
    virtual const char* GetImagenExtra3(int grupo);
    virtual const char* GetImagenTrofeoGrande(int grupo);
    virtual const char* GetImagenSorteo(int grupo);
    virtual const char* GetImagenCalendarioIndice(int indice);
    virtual const char* GetImagenCalendarioMini(int grupo);
    virtual const char* GetImagenCalendarioGrande(int grupo);
    virtual const char* GetImagenExtra4(int grupo);
    virtual const char* GetImagenResultados(int grupo);
    virtual const char* GetImagenCampeon(int grupo);
    virtual CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema);

    // The root's all-zero descriptor.
    static const CDescriptorCompeticion& DescriptorRaiz();
    // Appends " <caption> = <number>" to a text of 256 bytes; nothing when the caption is null.
    static void AnadirValorTexto(char* texto, const char* caption, int numero);
    // The team's board-objective level from its record; -1 without one.
    static int NivelDeEquipo(uint32_t equipo);
    // A first division's board objective of level 0..3 while its season is under way: the first
    // place, the first 8, 12 or 16 places (`puesto` from 0); false at any other level.
    static bool ObjetivoPrimeraEnCurso(int nivel, int puesto);
    // The board-objective level a league place stands for (`puesto` from 0): `base` up to the place
    // ultimos[0], base + 1 up to ultimos[1] and so on; a place past them all, or none (-1), takes
    // the last level, so that no place outside the top band ever reads as the title or promotion.
    static int NivelPorPuesto(int puesto, int base, std::initializer_list<int> ultimos);
    // Whether a team is in a list of n ids.
    static bool EnLista(uint16_t t, const uint16_t* lista, int n);
    // The place texts of the tables, places 0 to kNumTextosPuesto - 1: null for a place outside
    // the first `n`.
    static constexpr int kNumTextosPuesto = 22;
    static const char* TextoPuesto(int puesto, int n = kNumTextosPuesto);
    // The place text of a place taken into 0..maximo (maximo at most the last text).
    static const char* TextoPuestoAcotado(int puesto, int maximo);

    static constexpr int kPuestosOnce = 11;
    // A second leg carries its first leg's score, seen from its own home side, and must be
    // decided: extra time and penalties (the play-offs and ties outside a competition's class too).
    static void PrepararVuelta(CPartido& vuelta, const CPartido& ida);

protected:
    // A club's figure `tipo` (0 played, 1 won, 2 drawn, 3 lost, 4 goals for, 5 against) over the
    // competition's matches; 0 where a competition answers the six figures itself.
    virtual int Estadistica(uint32_t equipo, int tipo);
    // Copies a name text into a caller's buffer when its length is below the size.
    static char* CopiarNombre(const char* texto, char* buffer, int tam);
    // The objective texts by level: a first division's levels 0..3, and a lower division's three
    // levels from `base` on; a level outside them is taken as the nearest.
    static const char* TextoObjetivoPrimera(int nivel);
    static const char* TextoObjetivoInferior(int nivel, int base);
    // The list of the ids of a table that are set, in the table's order (the first n only).
    static void ListaDeIds(CListaIdsEquipo& lista, const uint16_t* ids, int n);
    template <std::size_t N>
    static void ListaDeIds(CListaIdsEquipo& lista, const uint16_t (&ids)[N])
    {
        ListaDeIds(lista, ids, static_cast<int>(N));
    }
    // The competition's own pictures: the root's picture answers read them where a path is set
    // (null, the default: none).
    virtual const CImagenesCompeticion* Imagenes() const { return nullptr; }
    // A new competition of kind T as its constructor leaves it; a failed allocation throws the
    // engine's out-of-memory exception.
    template <class T>
    static T* NuevaVacia()
    {
        return NuevoObjeto<T>();
    }
    // A match of the competition's own calendar: the prepare pass waits for both clubs' records (the
    // match day would mark a match with a missing club as played at once, and only the play pass
    // may do that); otherwise the match's Jugar, with its statistics when `estadisticas`.
    static void JugarConAmbosClubes(CPartido& p, bool preparar, bool estadisticas);
    // The prepare pass of a cup's decider for its European place (the national cups', the Italian
    // cup's): extra time and penalties, the cups' match rule and the day's decider bit.
    static void PrepararDesempateCopa(CPartido& p);
    // A season change whose first pass only leaves a one-byte mark (`marca`) for the second; the
    // second pass, given the mark, releases it and answers `paso()`; without it, false.
    template <class Paso>
    static bool CambioConMarca(bool bPrimeraPasada, void** ppTraspaso, uint8_t marca, Paso&& paso)
    {
        if (!ppTraspaso)
            return false;
        if (bPrimeraPasada) {
            *ppTraspaso = NuevoObjeto<uint8_t>(marca);
            return true;
        }
        if (!*ppTraspaso)
            return false;
        delete static_cast<uint8_t*>(*ppTraspaso);
        *ppTraspaso = nullptr;
        return paso();
    }
    // A league's season-end page: made by the screens once the season is `decidida`, none before.
    CPaginaBase* PaginaFinTemporadaSi(bool decidida, int grupo);

    CIndiceEquipos m_indice;                 // participants index, 375 buckets
    uint16_t m_anOnceIdeal[kPuestosOnce] = {};  // player ids, goalkeeper first; 0 none
    int32_t m_nId;                           // competition id
};

// The groups of root answers that most competitions give together, declared in a class by one line
// each (every one is defined in the class's own source, with its own body).
// The descriptor and the name texts.
#define KLB_RESPUESTAS_NOMBRE                                   \
    const CDescriptorCompeticion& GetDescriptor() const override; \
    const char* GetTextoNombre() override;                        \
    const char* GetTextoNombreCorto() override;
// The update file and the saved record.
#define KLB_RESPUESTAS_REGISTRO                            \
    bool EscribirActualizacion() override;                 \
    bool Guardar(CNXOutputStream& fichero) override;       \
    bool Cargar(CNXInputStream& fichero) override;         \
    bool LeerActualizacion() override;
// A club's match on a date.
#define KLB_RESPUESTAS_PARTIDOS                                                                       \
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) \
        override;                                                                                     \
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override;
// The entry list.
#define KLB_RESPUESTAS_ENTRANTES        \
    int GetNumEquipos() override;       \
    uint16_t GetEquipo(int indice) override; \
    bool EsParticipante(uint32_t equipo) override;
// The calendar's dates.
#define KLB_RESPUESTAS_FECHAS                          \
    int GetNumFechas() override;                       \
    const CNXDate* GetFecha(int indice) override;      \
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override; \
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
// A date's step, a club's place and the levels' texts.
#define KLB_RESPUESTAS_DIA                                             \
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override; \
    int GetPuestoActual(uint32_t equipo) override;                     \
    const char* GetTextoNivel(int nivel) override;
// The groups' count, sizes and clubs.
#define KLB_RESPUESTAS_GRUPOS                    \
    int GetNumGrupos() override;                 \
    int GetNumEquiposGrupo(int grupo) override;  \
    uint16_t GetEquipoGrupo(int grupo, int indice) override;
// The season's best: the club of a month, a club's player of the season, the top scorer and the
// best goalkeeper.
#define KLB_RESPUESTAS_MEJORES                                                 \
    uint16_t GetEquipoDelMes(int grupo, int mes, int ano) override;            \
    uint16_t GetJugadorTemporadaEquipo(int grupo, uint32_t equipo) override;   \
    uint16_t GetMejorGoleador(int grupo, int& cuenta) override;                \
    uint16_t GetMejorPortero(int grupo, int& valor) override;
// A player's booking, sending-off and injury.
#define KLB_RESPUESTAS_SANCIONES                \
    void AlAmonestar(CJugador* pJugador) override; \
    void AlExpulsar(CJugador* pJugador) override;  \
    void AlLesionar(CJugador* pJugador) override;
// A group's table by matchday.
#define KLB_RESPUESTAS_JORNADAS                                                      \
    int GetPosicionGrupo(int grupo, uint32_t equipo) override;                       \
    int GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada) override; \
    void GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista) override;           \
    void GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada) override; \
    int GetPuntosEnJornada(int grupo, uint32_t equipo, int jornada) override;        \
    void GetPartidosJornada(int grupo, CListaPunterosPartido& lista, int jornada) override; \
    CNXDate& GetFechaJornada(int grupo, CNXDate& fecha, int jornada) override;
// A club's six figures over the competition's matches.
#define KLB_RESPUESTAS_CIFRAS                            \
    int GetPartidosJugados(uint32_t equipo) override;    \
    int GetPartidosGanados(uint32_t equipo) override;    \
    int GetPartidosEmpatados(uint32_t equipo) override;  \
    int GetPartidosPerdidos(uint32_t equipo) override;   \
    int GetGolesFavor(uint32_t equipo) override;         \
    int GetGolesContra(uint32_t equipo) override;
// The pictures by group and the colour scheme.
#define KLB_RESPUESTAS_IMAGENES                                            \
    const char* GetImagenTrofeoMedia(int grupo) override;                  \
    const char* GetImagenTrofeoMini(int grupo) override;                   \
    const char* GetImagenExtra1(int grupo) override;                       \
    const char* GetImagenExtra2(int grupo) override;                       \
    const char* GetImagenExtra3(int grupo) override;                       \
    const char* GetImagenTrofeoGrande(int grupo) override;                 \
    const char* GetImagenSorteo(int grupo) override;                       \
    const char* GetImagenCalendarioIndice(int indice) override;            \
    const char* GetImagenCalendarioMini(int grupo) override;               \
    const char* GetImagenCalendarioGrande(int grupo) override;             \
    const char* GetImagenExtra4(int grupo) override;                       \
    const char* GetImagenResultados(int grupo) override;                   \
    const char* GetImagenCampeon(int grupo) override;                      \
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;
// The board's objective: the level a share of the table gives, its text, and whether it was met.
#define KLB_RESPUESTAS_OBJETIVO                              \
    int GetNivelPorPorcentaje(int porcentaje) override;      \
    const char* GetTextoNivelObjetivo(int nivel) override;   \
    bool ObjetivoCumplido(uint32_t equipo) override;
