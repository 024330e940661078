// CJugador: a footballer of the database: identity and names, club, positions,
// appearance, skills, physical data, season statistics, injury, contract and
// the offers that concern him. Records are created by the player table from
// the player archive, may be overwritten by an editor override file, and live
// until the player table is released.
//
// Archive entry (little-endian; "text" is an encoded text, u16 N then N bytes
// ending in a zero):
//   u16 names size, u16 format version, u8 short form, u16 id, u8 shirt number,
//   text name, text full name, u8 line-up slot, 1 byte skipped,
//   6 x u8 positions (1..18, anything else empty), u8 nationality,
//   u8 skin tone, u8 hair colour, u8 line (0 goalkeeper .. 3 forward),
//   version >= 800: u8 hair style (255 random), u8 beard style (255 random),
//                   u8 has a second nationality,
//   u8 day, u8 month, u16 year of birth, u8 height (cm), u8 weight (kg),
//   short form 0: u8 second nationality, then ten 4-byte items dropped,
//   10 x u8 skills in the order speed, stamina, aggression, quality,
//     finishing, dribbling, passing, shooting, tackling, goalkeeping,
//   version >= 700: u8 preferred foot, u8 penalties, u8 left corner,
//                   u8 right corner, u8 left free kick, u8 right free kick.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

#include "core/cesion.h"
#include "core/contrato.h"
#include "core/estadisticasjugador.h"
#include "core/fecha.h"
#include "core/incidencia.h"
#include "core/lesion.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/peticioncesion.h"
#include "core/sinsaltos.h"
#include "platform/lienzo/lista.h"
#include "platform/lienzo/listacorta.h"

class CEquipo;
class CCompeticion;
struct CEstadisticasPartidoJugador;
class CEntradasPartido;
struct CPartidoJugador;
struct CTotalesEstadistica;
class CNXInputStream;
class CNXOutputStream;
class CLectorRegistro;

// Cards of a player in one competition.
struct CTarjetasCompeticion {
    uint16_t m_nCompeticion = 0;  // competition id; the list is sorted by it
    uint8_t m_nAmarillas = 0;     // yellow cards
    uint8_t m_nPuntos = 0;        // disciplinary points
};

// A player's state in one competition.
struct CEstadoCompeticion {
    uint16_t m_nCompeticion = 0;  // competition id; the list is sorted by it
    uint8_t m_nEstado = 0;        // state code
    uint8_t m_nValor = 0;         // its value
};

// A state that takes effect in one competition after some weeks.
struct CEstadoPendiente {
    uint16_t m_nCompeticion = 0;  // competition id; the list is sorted by it
    uint8_t m_nEstado = 0;
    uint8_t m_nValor = 0;
    uint8_t m_nSemanas = 0;       // weeks of delay
};

// Skill numbers of GetCualidad / SetCualidad, in the record's order.
enum ECualidad : int {
    CUALIDAD_VELOCIDAD = 0,
    CUALIDAD_RESISTENCIA,
    CUALIDAD_AGRESIVIDAD,
    CUALIDAD_CALIDAD,
    CUALIDAD_PORTERO,
    CUALIDAD_ENTRADA,
    CUALIDAD_PASE,
    CUALIDAD_REGATE,
    CUALIDAD_REMATE,
    CUALIDAD_TIRO,
    NUM_CUALIDADES
};

class CArenaJugadores;

class CJugador {
public:
    static constexpr int kNumPosiciones = 6;
    static constexpr uint8_t kPosicionVacia = 98;
    static constexpr uint8_t kSinHueco = 255;
    static constexpr int kTamEnlace = 64;
    static constexpr uint16_t kVersionPie = 700;      // foot and set pieces from this version
    static constexpr uint16_t kVersionAspecto = 800;  // hair, beard, second nationality from this version
    static constexpr uint8_t kEnTransferibles = 0x01;  // m_nFlags bit 0
    static constexpr uint8_t kEnCedibles = 0x02;       // m_nFlags bit 1

    // Of every squad player a match (line-ups, the live match's load, the settlement, the
    // post-match step) reads and writes only the first 136 bytes, up to the team. A load's block
    // puts records 352 bytes apart (five and a half cache lines), and 136 bytes from any 8-byte
    // boundary lie on three cache lines, where the 200 they were spread over took four;
    // the lists and the pointer come first, for their alignment. Then the contract, whose first
    // bytes (the renewal clause) share the team's line (below). Then the team's second id, which
    // a database load's squads write beside the team; what the weekly step asks of every player
    // besides his injury and form (the recovery, the naturalisation, the pending states); the
    // agreed contract, the loan request, the birth date and the offers to him, which every club's
    // weekly offer pass asks of each squad player beside the contract; the cards, which a match
    // reads only of a booked or injured player; the offers to his club and his move of next
    // season, which the offer pass reads, and the files' ids. The original skills, the set pieces,
    // the names, the link's block and the looks, which screens, the transfer market and the saved
    // game read (and a week only of a few players), come last: the Sunday's walk asks for one
    // line fewer of most records than with the offers to his club at the end.
    CListaCorta<CEstadoCompeticion> m_aEstados;  // two held in the record, more in a block
    CEstadisticasJugador m_Estadisticas;  // season counters c0..c16
    uint32_t m_nId = 0;                // 1..65535; 0 = not yet given
    CIncidencia* m_pIncidencia = nullptr;  // owned call-up, or none
    uint16_t m_nPartidos = 0;          // matches this season
    uint8_t m_nDemarcacion = 0;        // line: 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    uint8_t m_aPosiciones[kNumPosiciones];  // positions 0..17 he can play; 98 empty
    uint8_t m_nPosicion = 0;           // position he occupies; the first listed at load
    uint8_t m_nHueco = 0;              // line-up slot: 1..11 eleven, 12+ bench and reserves, 255 none
    uint8_t m_nHuecoGuardado = 0;      // slot of the manager's stored line-up
    uint8_t m_nNacionalidad = 0;       // country code
    uint8_t m_nSemanasLesionado = 0;   // weeks injured this season
    uint8_t m_nFlags = 0;              // bit 0 transfer list, bit 1 loan list
    // Skills 0..99; the first four are the basic skills.
    uint8_t m_nVelocidad = 0;
    uint8_t m_nResistencia = 0;
    uint8_t m_nAgresividad = 0;
    uint8_t m_nCalidad = 0;
    uint8_t m_nPortero = 0;
    uint8_t m_nEntrada = 0;
    uint8_t m_nPase = 0;
    uint8_t m_nRegate = 0;
    uint8_t m_nRemate = 0;
    uint8_t m_nTiro = 0;
    uint8_t m_nForma = 0;              // form 30..99
    uint8_t m_nForma2 = 0;             // 99 at each season change
    uint8_t m_nAnimo1 = 0;             // contentment inputs 0..99
    uint8_t m_nAnimo2 = 0;
    uint8_t m_nAnimo3 = 0;
    uint8_t m_nAnimo4 = 0;
    uint8_t m_nEstado = 0;             // state code in the current competition
    uint8_t m_nValorEstado = 0;
    CLesion m_Lesion;
    uint8_t m_nNacionalidad2 = 0;      // second nationality; 0 none
    uint16_t m_nEquipo = 0;            // team holding his registration; 0 none
    // The contract, its renewal clause first: a league match's post-match step reads the clause of
    // each player who played, and bytes 136 to 143 lie on the same cache line as the team before
    // them from any 16-byte boundary (a record's start, on the heap or in a load's block).
    CContrato m_Contrato;
    // Outside a match.
    uint16_t m_nAux = 0;               // carried by the online replication
    uint8_t m_nFormaAnterior = 0;
    uint8_t m_bRecuperacion = 0;       // the physio works on lost skills
    uint8_t m_nNacionalizacion = 0;    // bit 7 request pending; 127 naturalised
    uint8_t m_nPaisLiga = 0;           // country of his club's league
    uint8_t m_nNivelSeguro = 0;        // insurance level 0..3
    uint8_t m_nDuracionCesion = 0;     // remaining length of a loan in progress
    CLista<CEstadoPendiente> m_aEstadosPendientes;
    CCesion* m_pCesion = nullptr;      // owned agreed next contract (CContratoFirmado), or none
    CPeticionCesion m_PeticionCesion;  // a club's request to take him on loan
    CNXDate m_FechaNacimiento;
    CLista<COfertaJugador> m_aOfertasJugador;  // offers to him, sorted by team
    CListaCorta<CTarjetasCompeticion> m_aTarjetas;  // two held in the record, more in a block
    CLista<COfertaClub> m_aOfertasClub;        // offers to his club for him, sorted by team
    uint16_t m_nEquipoProximo = 0;     // team he joins next season; 0 none
    uint8_t m_nTemporadaProxima = 0;
    uint8_t m_nFlagsProximo = 0;
    uint8_t m_nReservado = 0;          // youth training (a youth player); the season change clears it
    uint8_t m_nAltura = 0;             // cm
    uint8_t m_nPeso = 0;               // kg
    uint16_t m_nIdTabla = 0;           // id under which the player table files him
    uint16_t m_nIdArchivo = 0;         // id his record had in the player archive; 0 for one made in the game
    uint8_t m_nDorsal = 0;             // shirt number
    // Read by screens, the transfer market and the saved game.
    uint8_t m_aOriginales[NUM_CUALIDADES];  // the skills as loaded, same order
    uint8_t m_nPie = 0;                // 0 right, 1 left, 2 both
    uint8_t m_nPenaltis = 0;           // set-piece skills 0..99 (training raises penalties and
                                       // the free kick of his side, `FaltaDeSuLado`)
    uint8_t m_nCornerIzq = 0;
    uint8_t m_nCornerDer = 0;
    uint8_t m_nFaltaIzq = 0;
    uint8_t m_nFaltaDer = 0;
    char* m_pszNombre = nullptr;       // name shown in lists and links; points into m_pNombres
    char* m_pszNombreCompleto = nullptr;  // full name; points into m_pNombres
    // "<J>%s|%d</>" of the name and the id, read through Enlace(): an owned block of kTamEnlace
    // bytes made when a text first asks for it (most players are never named in one), so that the
    // record every walk streams through carries no room for it. Composed again on the first read
    // after ConstruirEnlace.
    mutable char* m_pszEnlace = nullptr;
    char* m_pNombres = nullptr;        // owned buffer of both names
    uint8_t m_bNombresEnBloque = 0;    // m_pNombres lies in a database load's text block (CArenaJugadores)
    mutable uint8_t m_bEnlacePendiente = 0;  // the link is to be composed when next read
    uint8_t m_nPiel = 0;               // skin tone, 1-based
    uint8_t m_nColorPelo = 0;          // hair colour, 1-based
    uint8_t m_nTipoPelo = 0;           // hair style, 1-based
    uint8_t m_nTipoBarba = 0;          // beard style, 1-based

    CJugador();
    CJugador(const CJugador&) = delete;
    CJugador& operator=(const CJugador&) = delete;
    ~CJugador();
    // Called as each player is destroyed: what keeps a pointer to a player beyond the screen that
    // took it (the player card's request) forgets him here. Not installed: nothing.
    static void (*s_pAlDestruir)(const CJugador* jugador);

    // A player is made one by one on the heap, or in a database load's block (CArenaJugadores);
    // delete hands either room back.
    static void* operator new(std::size_t tam);
    static void* operator new(std::size_t tam, const std::nothrow_t&) noexcept;
    static void* operator new(std::size_t tam, CArenaJugadores& arena);
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, CArenaJugadores&) noexcept;

    // ---- Archive entry ----
    // Reads an archive entry over this record. False (names and the other
    // fields of the record left usable for the next entry) on a stream error
    // or when the names do not fit the declared size. The database load reads
    // through CLectorRegistro; both readers take the same steps.
    bool Leer(CNXInputStream& f);
    // The names go into `nombres` (a database load's text block) while it has room.
    bool Leer(CLectorRegistro& f, CArenaJugadores* nombres = nullptr);
    // Writes the record as an archive entry of the given format version;
    // with `formaCorta` the second nationality and the dropped items are left
    // out. False when the stream reports an error.
    bool Escribir(CNXOutputStream& f, uint16_t version = kVersionAspecto, bool formaCorta = false) const;

    // ---- Names ----
    // Points both names at one text owned by the caller (players created
    // during the game) and rebuilds the link.
    void SetNombres(char* texto);
    // Copies both names into a new owned buffer and rebuilds the link.
    void AsignarNombres(const char* nombre, const char* completo);
    // Bytes of both names with their terminators (an absent name counts 0).
    int GetTamanoNombres() const;
    // Copies both names into `buffer` (GetTamanoNombres bytes, new[]), takes
    // it over and frees the old buffer.
    void MoverNombres(char* buffer);
    const char* GetNombre() const { return m_pszNombre ? m_pszNombre : ""; }
    const char* GetNombreCompleto() const { return m_pszNombreCompleto ? m_pszNombreCompleto : ""; }
    // The link is composed from the name and the id as they stand when it is first read after this.
    void ConstruirEnlace() { m_bEnlacePendiente = 1; }
    // The link of the name and the id; "?" for a player whose link was never asked to be made.
    const char* Enlace() const
    {
        if (m_bEnlacePendiente)
            ComponerEnlacePendiente();
        return m_pszEnlace ? m_pszEnlace : "?";
    }

    // ---- Editor files, mini photo and biography ----
    // Writes "dbdat\editor\j%05u.dbc" (or the backup "bj%05u.dbc", which is
    // written only once). False when the file cannot be written.
    bool GrabarEditor(bool copia) const;
    // Reads the override (or the backup) over this player. False, player
    // unchanged, when the file is missing, short or its names do not fit.
    bool LeerEditor(bool copia);
    // The biography at `desplazamiento` of "dbdat\jug99022.fdi" into `buffer`
    // (capacity bytes, cut to fit); the empty text for offset 0 or a missing
    // or short file.
    void LeerBiografia(uint32_t desplazamiento, char* buffer, int capacidad) const;

    // ---- Skills ----
    uint8_t GetCualidad(int cualidad) const;
    void SetCualidad(int cualidad, uint8_t valor);
    int SumaBasicas() const { return m_nVelocidad + m_nResistencia + m_nAgresividad + m_nCalidad; }
    int MediaBasicas() const { return SumaBasicas() / 4; }
    void SetNivelSeguro(uint8_t nivel) { m_nNivelSeguro = nivel; }

    // ---- Derived values ----
    int GetNivel() const;           // 0 (best) .. 9
    int GetValorGeneral() const;    // (morale + four basic skills + form) / 6
    bool ConservaCualidades() const;  // no basic skill more than 15 below its original
    int GetValorEstado() const;
    bool Descontento() const { return GetValorEstado() < 25; }
    int GetValorConEquipo() const;  // 0..99
    int GetMedia() const;           // morale 30..99
    // The same three with his club given (the club of his id, null for none), for a pass over a
    // squad that looks the club up once.
    int ValorGeneralEn(const CEquipo* equipo) const;
    int ValorConEquipoEn(const CEquipo* equipo) const;
    int MediaEn(const CEquipo* equipo) const;
    int PenalizacionPosicion(int codigoPosicion) const;  // 0..99 for position + 1
    int PenalizacionZona(const CEquipo* equipo) const;   // -15 outside his zone, else 0
    int GetAdaptacionTactica(const CEquipo* equipo) const;  // 0..3
    void CualidadesPartido(int& velocidad, int& resistencia, int& agresividad, int& calidad, int& linea) const;
    uint32_t GetRendimiento() const;
    int GetEdad() const;
    int GetAnosContrato() const;
    int GetAnosContratoIniciales() const;
    bool EsExtranjero(CCompeticion* competicion) const;
    bool EsExtranjeroActual() const;
    bool EstaLesionado() const { return m_Lesion.EstaLesionado(); }

    // ---- Counters ----
    void SumarPartidoCompleto();
    // n whole matches at once (0 or 1 from a loop that does not jump on which it is).
    void SumarPartidosCompletos(uint32_t n);
    void SumarEstadisticas(const CEstadisticasJugador& partido);
    // Clamped to 30..99 (every squad player's form change before a match goes through it: inline).
    void SumarForma(int delta) { m_nForma = static_cast<uint8_t>(AcotarSinSalto(m_nForma + delta, 30, 99)); }
    void SumarAnimo(int delta);   // m_nAnimo1, clamped to 0..99
    void SumarEstado(int delta);  // m_nAnimo4, clamped to 0..99
    // m_nAnimo2 = n within 0..99 (every squad player's week sets it: inline).
    void SetAnimo(int n) { m_nAnimo2 = static_cast<uint8_t>(AcotarSinSalto(n, 0, 99)); }
    void SetEstado(int n);        // m_nAnimo3 = min(n, 99)

    // ---- Injuries, call-ups and availability (jugadorlesion.cpp) ----
    // With true an illness or knock of the days before a match (no notice);
    // with false the injury is cleared.
    void PonerLesion(bool poner);
    // A match or training injury, with notice 3004 (serious) or 3005 to his
    // team and a news event of type 6.
    void Lesionar();
    // Replaces (and frees) his call-up; he takes ownership of the new one.
    void SetIncidencia(CIncidencia* incidencia);
    int GetIndiceIncidencia() const;  // 0 without a call-up
    // Days from today to the call-up day, both counted; 0 without a call-up.
    int DiasIncidencia() const;
    bool TieneIncidenciaActiva() const;
    // 1 injured; 11 away with his national team on the current date; else
    // his state code in the current competition. (Every line-up and every
    // match's steps ask it of each squad player: the usual answer is inline.)
    int GetEstado() const
    {
        if (EstaLesionado())
            return 1;
        if (m_pIncidencia && TieneIncidenciaActiva())
            return 11;
        return m_nEstado;
    }
    // What his state (GetEstado) means to a line-up and to the form: it keeps him out (injured,
    // suspended), it lets him play (EstadoPermiteJugar), or he is away with his national team.
    enum EClaseEstado : int { kClaseFuera = 0, kClaseJuega = 1, kClaseConvocado = 2 };
    EClaseEstado ClaseEstado() const
    {
        if (m_pIncidencia && TieneIncidenciaActiva()) [[unlikely]]
            return EstaLesionado() ? kClaseFuera : kClaseConvocado;
        return ClaseSinConvocatoria();
    }
    // The same for a player without a call-up (m_pIncidencia null), without a jump: which players
    // of a squad are injured is nothing a predictor foresees.
    EClaseEstado ClaseSinConvocatoria() const
    {
        return static_cast<EClaseEstado>(kClasesDeEstado[m_nEstado] & -static_cast<int>(!EstaLesionado()));
    }
    // Weeks left when injured, days left of an active call-up, else the
    // value of his state in the current competition.
    int GetValorEstado2() const;
    // His state as text into a 256-byte buffer (upper case for an injury or
    // a call-up); returns the buffer.
    char* TextoEstado(char* buffer) const;
    static constexpr uint8_t kPieIzquierdo = 1;
    // Left-footed: the flag that the manager's best eleven keeps for him.
    bool EsZurdo() const { return m_nPie == kPieIzquierdo; }
    // The free kick he takes from his own side: the left one when he is
    // left-footed, the right one otherwise (right-footed or both).
    uint8_t& FaltaDeSuLado() { return EsZurdo() ? m_nFaltaIzq : m_nFaltaDer; }
    // Booked in the current competition: the entry only marks the card and
    // ends with his next match there, so he still plays.
    static constexpr int kEstadoAmonestado = 6;
    // Whether a state code (`GetEstado`) lets him play: available, or booked.
    static bool EstadoPermiteJugar(int estado) { return estado == 0 || estado == kEstadoAmonestado; }
    // Eligible for a line-up with L foreigners allowed and F already placed:
    // his state lets him play and he is not a foreigner in the current
    // competition while F has reached L.
    bool PuedeAlinearse(uint32_t limite, uint32_t colocados) const;
    // 35 for goalkeepers, 33 for every other player.
    int GetEdadRetirada() const { return m_nDemarcacion == 0 ? 35 : 33; }

    // ---- Cards and competition states (jugadorestado.cpp) ----
    int GetAmonestaciones(uint32_t competicion) const;
    void SetAmonestaciones(int n, uint32_t competicion);
    int GetPuntosDisciplina(uint32_t competicion) const;
    void SetPuntosDisciplina(int n, uint32_t competicion);
    // A state of a competition (suspensions, bookings): deferred for
    // disciplinary points and in English competitions, news of a red card's
    // grade in a league, the cached state when the competition is current.
    void PonerEstadoCompeticion(int codigo, int valor, uint32_t competicion);
    // The cached state = the entry of the current competition (or 0); the second form takes the
    // current competition's id as the caller looked it up (a squad's step asks once for all).
    void ActualizarEstadoCompeticion();
    void ActualizarEstadoCompeticion(uint32_t idActual)
    {
        // Every squad player's before each match, and most players have no state: inline.
        const CEstadoCompeticion* e = m_aEstados.IsEmpty() ? nullptr : BuscarEstado(idActual);
        m_nEstado = e ? e->m_nEstado : 0;
        m_nValorEstado = e ? e->m_nValor : 0;
    }
    // The first state entry of a competition, or null.
    const CEstadoCompeticion* BuscarEstado(uint32_t competicion) const;

    // ---- Season, match day and week (jugadortemporada.cpp) ----
    // After a match of his team: contentment, the statistics record, the
    // states of the current competition served. `entrada` is his entry in
    // the match (none when he took no part); `valoracion` the rating passed on.
    void ProcesarPartido(CEquipo* equipo, const CEstadisticasPartidoJugador* entrada, int valoracion);
    // What the post-match step of a squad looks up once for all its players.
    struct CTrasPartido {
        // For the players of `equipo` (may be null) after the current match, of that competition.
        CTrasPartido(CEquipo* equipo, CCompeticion* competicion, uint32_t idCompeticion);
        CEquipo* m_pEquipo;
        uint32_t m_nIdCompeticion;
        int m_nSuplentes;   // the current match's substitutes
        bool m_bTercio;     // a friendly, or outside the team's own league and the international competitions
        bool m_bRegistros;  // the match records are kept: a league club, the statistics option and store
    };
    // The same for a player of that squad.
    void ProcesarPartido(const CTrasPartido& paso, const CEstadisticasPartidoJugador* entrada, int valoracion);
    // The same for every player of the squad, each with his entry in the match.
    static void ProcesarPartidoPlantilla(const CTrasPartido& paso, const CLista<CJugador*>& plantilla,
                                         CEntradasPartido& entradas, int valoracion);
    // The form change of a match day, by his state and slot (clamped 30..99). Every squad player's
    // before each match: inline.
    void ActualizarForma() { ActualizarForma(ClaseEstado()); }
    // The same for the class of his state, as the caller found it.
    void ActualizarForma(EClaseEstado clase)
    {
        if (clase == kClaseConvocado)  // away with his national team: unchanged
            return;
        // SumarForma of the change, read from tables: two loads in place of the sum and its bounds.
        m_nForma = kFormaTrasCambio[m_nForma][kCambioPorHueco[m_nHueco][clase]];
    }
    // The weekly step: injury time, recovery of lost skills, deferred
    // states, an expired call-up, a pending naturalisation. Inline, as most
    // players have none of them in a week: their step is a few tests.
    void PasoSemanal()
    {
        m_nFormaAnterior = m_nForma;
        if (EstaLesionado() | (m_bRecuperacion != 0) | !m_aEstadosPendientes.IsEmpty() | (m_pIncidencia != nullptr) |
            ((m_nNacionalizacion & 0x80) != 0))
            PasoSemanalPendiente();
    }
    // The first season of a game, for a player of that team.
    void IniciarTemporada(CEquipo* equipo);
    // The resets of every season change.
    void CambioTemporada();

    // ---- Offers (jugadorofertas.cpp) ----
    // The notice to his club of a fee that pays his release clause (the fee as text 1): the club
    // cannot refuse it, and the move is the player's to decide.
    static constexpr uint32_t kAvisoClausulaPagada = 1471;
    // A fee above 0 that reaches his binding release clause.
    bool PagaClausula(float importe) const;
    // Sends that notice to `propietario` (none: nothing) for a fee `importe` of club `ofertante`.
    void AvisarClausulaPagada(CEquipo* propietario, uint32_t ofertante, float importe) const;
    // Files terms from a club (replacing that club's entry) with the notices
    // to his contract team; the same for an offer to his club.
    void AnadirOfertaJugador(const COfertaJugador& oferta);
    void AnadirOfertaClub(const COfertaClub& oferta);
    COfertaJugador* BuscarOfertaJugador(uint32_t equipo);
    COfertaClub* BuscarOfertaClub(uint32_t equipo);
    void QuitarOfertasJugador(uint32_t equipo);
    void QuitarOfertasClub(uint32_t equipo);

    // ---- Agreed next contract (jugadorofertas.cpp) ----
    // The agreed contract's terms replace the contract (years left = its
    // length) and the agreed contract is deleted; nothing without one.
    void AplicarCesion();
    // Stores a new agreed contract (owned from now on; a previous one is
    // deleted) and clears the present contract's matches for renewal.
    void SetCesion(CContratoFirmado* cesion);
    void BorrarCesion();

    // ---- Lists and next season (jugadorofertas.cpp) ----
    // Puts him on (takes him off) the transfer list or the loan list, once.
    void SetTransferible(bool poner);
    void SetCedible(bool poner);
    bool EsTransferible() const { return (m_nFlags & kEnTransferibles) != 0; }
    bool EsCedible() const { return (m_nFlags & kEnCedibles) != 0; }
    // A team agrees to take him next season (with a value up to 255); the
    // stronger division wins between two teams, with the notices to both.
    void SetEquipoProximaTemporada(uint32_t equipo, uint32_t valor, bool marca);
    // The weekly review of an agreed move (bit 1 of m_nFlagsProximo).
    void EvaluarCambio();

    // ---- Statistics store (estadisticas.cpp) ----
    bool TieneEstadisticas() const;
    // Hands a copy of a match record to the store.
    void GuardarPartido(const CPartidoJugador& registro) const;
    // The store's lists of his entry, or null.
    const CLista<CPartidoJugador>* GetPartidos() const;
    const CLista<CTotalesEstadistica>* GetTotales() const;
    const CLista<CTotalesEstadistica>* GetTotalesMarcados() const;
    const CLista<CTotalesEstadistica>* GetTotalesSinMarcar() const;
    // Closes his time at his club into season totals.
    void GuardarEstadisticas() const;

private:
    void ComponerEnlacePendiente() const;
    // The weekly step of a player with something under way (PasoSemanal's tests), out of line.
    void PasoSemanalPendiente();
    // EClaseEstado of each state code: 0 and 6 (booked) play, 11 is the call-up, the rest keep
    // him out (1 is the injury).
    static constexpr std::array<uint8_t, 256> kClasesDeEstado = [] {
        std::array<uint8_t, 256> c{};
        c[0] = c[kEstadoAmonestado] = kClaseJuega;
        c[11] = kClaseConvocado;
        return c;
    }();
    // The form changes of a match day, and from each form the form after each (SumarForma). By
    // form first, and by slot first below, so that the forms and slots of a squad lie on few
    // cache lines.
    static constexpr int kCambiosForma[] = {-2, -1, 1, 3};
    static constexpr std::array<std::array<uint8_t, 4>, 256> kFormaTrasCambio = [] {
        std::array<std::array<uint8_t, 4>, 256> f{};
        for (int forma = 0; forma < 256; ++forma)
            for (int c = 0; c < 4; ++c) {
                const int v = forma + kCambiosForma[c];
                f[static_cast<std::size_t>(forma)][static_cast<std::size_t>(c)] =
                    static_cast<uint8_t>(v < 30 ? 30 : v > 99 ? 99 : v);
            }
        return f;
    }();
    // The change by his slot and the class of his state (out, or able to play): able to play, 3
    // in the eleven (slots 1..11), 1 on the first five of the bench (12..16), else -1; kept out,
    // -2. As an index into kCambiosForma.
    static constexpr std::array<std::array<uint8_t, 2>, 256> kCambioPorHueco = [] {
        std::array<std::array<uint8_t, 2>, 256> f{};
        for (int hueco = 0; hueco < 256; ++hueco) {
            f[static_cast<std::size_t>(hueco)][kClaseFuera] = 0;
            f[static_cast<std::size_t>(hueco)][kClaseJuega] =
                hueco >= 1 && hueco <= 11 ? 3 : hueco >= 12 && hueco <= 16 ? 2 : 1;
        }
        return f;
    }();

    void LiberarNombres();
    template <class Flujo>
    bool LeerEntrada(Flujo& f, CArenaJugadores* arenaNombres);
};

// Asks for every line of a player's record ahead of a walk that will read it: the records lie in
// blocks of their own, far apart, and a walk over a squad or the table otherwise waits for each.
[[gnu::always_inline]] inline void AnticiparJugador(const CJugador* j)
{
    const char* p = reinterpret_cast<const char*>(j);
    for (std::size_t o = 0; o < sizeof(CJugador); o += 64)
        __builtin_prefetch(p + o);
}

// The lines of a player's record his club's week reads (his own week, the offers to him and to his
// club, the transfer searches): the record up to his original skills, all but the set pieces, names
// and looks after them, which only a few players' weeks read. A Sunday walks every club's squad,
// and the lines it asks for but does not read took the memory's time from those it does.
[[gnu::always_inline]] inline void AnticiparJugadorSemana(const CJugador* j)
{
    constexpr std::size_t kFinSemana = offsetof(CJugador, m_aOriginales);
    static_assert(offsetof(CJugador, m_aOfertasClub) < kFinSemana && offsetof(CJugador, m_nPeso) < kFinSemana &&
                      offsetof(CJugador, m_nDorsal) < kFinSemana,
                  "the record's order: what the week reads comes before the original skills");
    const char* p = reinterpret_cast<const char*>(j);
    for (std::size_t o = 0; o < kFinSemana; o += 64)
        __builtin_prefetch(p + o);
    __builtin_prefetch(p + kFinSemana - 1);
}

// The mini photo of a player ("dbdat\minifoto\j98%05u.bmp") as a new picture
// at the display's depth, owned by the caller; null for ids 65534 and above
// and when the file does not exist.
class CGFXSurface;
CGFXSurface* CargarMiniFoto(uint32_t id);

// Position penalty of a player listed at position `listada` who plays position
// `pedida` (both 0..17).
int TablaPenalizacion(int listada, int pedida);
// The word for the unit of a state's value: weeks for an injury (1), days
// for a call-up (11), matches for any other state; singular for 1.
const char* TextoUnidadEstado(int estado, int valor);
// The line (0..3) of a position 0..17.
uint8_t DemarcacionDePosicion(int posicion);
