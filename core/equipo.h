// CEquipo: the record of one football club: names and link texts, stadium,
// squad, youth squad, coach, country, league competition and division level,
// tactic blocks, budget, affiliated team, and (only while a human manager runs
// it) its club office and modular stadium. The team table owns one record per
// team, sorted by id.
//
// Team archive entry (little-endian; "text" is an encoded text, u16 N then N
// bytes ending in a zero; V is the format number):
//    1 36 bytes skipped           2 u16 N, bytes of both names
//    3 u16 V                      4 1 byte skipped
//    5 u8 short entry (items 12 to 20 absent)
//    6 text short name            7 u16 stadium id
//    8 u8 country                 9 text full name
//   10 u16 archive key (the English standings' tie-break)
//   11 u8 club rating
//   12 u32 kept                  13 4 bytes dropped
//   14 u32 A, u32 B: budget = max(A, B) millions
//   15 8 bytes dropped           16 u16 affiliated team (9900 and above: none)
//   17 u8 group number (Spain: outside 1..4 drawn 1..4)
//   18 u8 kept                   19 81 bytes skipped
//   20 V >= 700: u8 n and 3 n bytes; 515 <= V < 700: 42 bytes;
//      505 <= V < 515: 34 bytes; V < 505: nothing
//   21 V >= 700: eleven 168-byte tactic entries; else 176 bytes skipped and
//      the block is predefined tactic (id + 1) mod 10
//   22 7 x u8 style values
//   23 u8 k: 0 no coach, else 4 (k - 1) bytes skipped and a u32 coach id
//   24 u16 n squad size          25 n x {u8 absent, u32 player id}
#pragma once
#include <cstdint>
#include <vector>

#include "core/evaluacionmanager.h"
#include "core/tactica.h"
#include "platform/lienzo/lista.h"

class CEntrenador;
class CEstadio;
class CEstadioEquipo;
class CHumanoEquipo;
class CJugador;
class CManager;
class CNXInputStream;
class CNXOutputStream;
class CNXAviso;
class COfertaClub;
class COfertaJugador;
struct CEmpleado;
struct CNegociacion;
class CGFXSurface;

// A competition entry received with the online game data.
struct CInscripcionEquipo {
    uint16_t m_nCompeticion = 0;
    uint8_t m_nValor = 0;
};

// A computer club's last stored line-up (CEquipo::AlineacionGuardada), kept with what it was made
// from: it is made again only when one of those inputs differs. Each player's entry is his inputs as
// one word (demarcation, stored slot, state code, injury, call-up), which the next line-up compares
// whole, and the slot and state class the line-up gave him. Kept only for a line-up that read
// nothing else of the players: one whose stored slots filled the eleven, whose foreign limit lies
// beyond the squad's size, whose bench took nobody by his value and in which nobody holds a call-up;
// then the slots are a function of the entries' words and the match's bench alone, so that no change
// elsewhere can leave a stale line-up (whether they are stored as well is the league's, asked at
// each line-up).
struct CAlineacionConservada {
    struct CEntrada {
        uint32_t palabra = 0;
        uint8_t hueco = 0;
        uint8_t clase = 0;
    };
    std::vector<CEntrada> entradas;
    int ultimo = 0;        // the match's last bench slot
    bool vigente = false;  // the entries' slots and classes are the line-up of their words

    // The kept line-up given to the squad (each player's slot, his stored slot with `guardar`, the
    // match day's form change with `forma`) when every word and the bench are the same: true. Else
    // false, and nothing changed.
    bool Tomar(const CLista<CJugador*>& plantilla, int ultimo, bool guardar, bool forma);
};

class CEquipo {
public:
    static constexpr uint32_t kIdFinReales = 9900;   // team 9900; real teams lie below
    static constexpr uint32_t kIdLibres = 9950;      // free-agent pool
    static constexpr uint32_t kIdSegundaBolsa = 9955;  // second pool
    static constexpr uint32_t kIdEspecial1 = 8800;   // special teams, loaded with option 7
    static constexpr uint32_t kIdEspecial2 = 8801;
    static constexpr uint32_t kSinCompeticion = 0xFFFF;
    static constexpr uint32_t kSinManager = 0xFFFF;
    static constexpr int kTamEnlace = 64;
    static constexpr int kNumEstilos = 7;
    static constexpr int32_t kSinPosicionFinal = -1;  // no league season has ended for the team
    static constexpr int kNumPuestos = 11;
    static constexpr int kNumListasMejores = 5;
    static constexpr uint16_t kVersionTactica = 700;  // tactic entries in the archive from this format
    static constexpr int kNivelMaximo = 12;
    static constexpr uint8_t kSustitucionesPartido = 3;  // substitutions a side may make in a match

    // What a match reads of each club first, together (the names for the live match, the id, the
    // stadium, the squad, the coach, the office, the tactics, the level and the competition, the
    // counters, the style, the slots' roles and markings and the set-piece takers): about 380
    // bytes, where they were spread over nearly the whole record.
    const char* m_pNombre;           // full name, points into m_pNombres
    const char* m_pNombreCorto;      // short name, points into m_pNombres
    uint32_t m_nId = 0;
    CEstadio* m_pEstadio;            // in the stadium table; not owned
    CLista<CJugador*> m_aPlantilla;  // the squad; players belong to the player table
    CEntrenador* m_pEntrenador;      // from the coach table; null without one
    CHumanoEquipo* m_pOficina = nullptr;  // owned club office; null = computer-managed
    CListaTacticas m_aTacticas;      // one block (computer club) or four (human)
    uint32_t m_nTactica;             // current tactic block
    uint32_t m_nNivel;               // division level 0 (strongest) .. 12
    uint32_t m_nCompeticion;         // league (or main) competition; 0xFFFF none
    uint32_t m_nPartidos;            // matches this season
    uint32_t m_nLineaDefensa;        // depth of the defensive line, 454 units to the pitch
    uint32_t m_nLineaAtaque;         // depth of the attacking line
    uint32_t m_nSegundaPrima;        // a second bonus amount, pesetas
    uint32_t m_nPrimaPartido;        // win bonus promised for the next match, pesetas
    uint8_t m_nPais;                 // country code
    CEvaluacionManager m_Evaluacion;
    uint8_t m_bLiga;                 // plays in a league competition
    uint8_t m_bContinental;          // entered in a continental cup this season
    uint8_t m_aEstilo[kNumEstilos];  // style values from the archive
    uint8_t m_nPaisLiga;             // country whose leagues it plays (45 plays in 30's)
    uint16_t m_nFilial;              // affiliated team; 0 none
    uint16_t m_nMatriz;              // parent team of an affiliated team
    uint8_t m_bEsFilial;
    uint8_t m_aRolPuesto[kNumPuestos];  // role code wanted first in slots 1..11
    uint8_t m_aMarcaje[kNumPuestos];    // man-marking pairing of slots 1..11
    uint8_t m_nValorClub;            // club rating
    uint8_t m_bComputador;           // 1 for a computer club after the first season set-up
    uint8_t m_nSustituciones = kSustitucionesPartido;  // substitutions left in the current match
    CJugador* m_aMejores[kNumListasMejores][5];  // best set-piece takers
    // The rest: the season's records, the finances, the copies of the tactics a 3D match makes, the
    // link texts, the badges and the archive items.
    char* m_pNombres = nullptr;      // owned buffer of both names
    char m_szEnlaceCorto[kTamEnlace];  // "<E>%s|%d</>" of the short name and the id
    char m_szEnlace[kTamEnlace];       // the same of the full name
    CLista<CJugador*> m_aJuveniles;  // youth squad
    CLista<uint32_t> m_aCedidos;     // own players playing elsewhere on loan
    CLista<CInscripcionEquipo> m_aInscripciones;
    uint32_t m_nPosicionAnterior;    // league position at the last season change
    uint32_t m_nCompeticionAnterior; // previous season's competition
    int32_t m_nPosicionFinal = kSinPosicionFinal;  // league place (0 first) the last season it played one ended in
    // The past seasons, oldest first, the last the season just ended: the league's id in the low 16 bits,
    // the final place (0 first, at most 255) in bits 16 to 23; the top byte is kept 0. At most
    // kMaxHistorial seasons are kept (the oldest go first).
    static constexpr int kMaxHistorial = 250;
    std::vector<uint32_t> m_aHistorial;
    void AnadirTemporadaHistorial(uint32_t competicion, int posicion);
    static uint16_t CompeticionHistorial(uint32_t entrada) { return static_cast<uint16_t>(entrada & 0xFFFF); }
    static int PosicionHistorial(uint32_t entrada) { return static_cast<int>((entrada >> 16) & 0xFF); }
    uint32_t m_nCopiaTactica;
    CLista<CTactica*> m_aCopiasTacticas;  // owned copies taken before a 3D match
    // Owned: every block as reworked for the men sent off in the 3D match (none before its first
    // sending-off); the base the in-match type changes then start from.
    CLista<CTactica*> m_aTacticasExpulsion;
    CEstadioEquipo* m_pEstadioEquipo = nullptr;  // owned modular stadium; null before a first manager
    float m_fPresupuesto;            // budget, pesetas
    double m_dPresupuesto;           // the same, the authoritative value for finances
    uint32_t m_nPrecioEntrada;       // ticket price, pesetas
    CNegociacion* m_pNegociaciones = nullptr;  // owned array of four slots, created on first use
    // Set when the weekly follow-up of the negotiations found every slot free and without
    // notices; cleared by whatever may fill one (a negotiation opened, the slots read or let go).
    // While it is set the follow-up and the Monday's clearing pass the club over without reading
    // its slots, a block of their own: most clubs have none under way most weeks.
    bool m_bNegociacionesVacias = false;
    CLista<uint32_t> m_aFichados;    // players whose move here was agreed this season
    CGFXSurface* m_pEscudoMini = nullptr;  // badges, loaded on first use; owned
    CGFXSurface* m_pEscudoNano = nullptr;
    CGFXSurface* m_pEscudoRidi = nullptr;
    // Archive items the record keeps as read.
    uint16_t m_nIdEstadio;           // stadium id of the entry
    uint16_t m_nClave;               // archive key, the English standings' fourth tie-break
    uint8_t m_nGrupo;                // group number
    uint32_t m_nDatoArchivo;         // item 12, kept: the foundation year in this system's worlds
    uint8_t m_nDatoArchivo2;         // item 18, kept
    uint16_t m_nIdEntrenadorArchivo; // coach id of the entry (0 none), kept for writing

    // A new record owns nothing yet: its fields take their starting values, id 0.
    CEquipo() { IniciarCampos(0); }
    CEquipo(const CEquipo&) = delete;
    CEquipo& operator=(const CEquipo&) = delete;
    // The table's array moves its records when it is cut to the teams read;
    // the moved-from record is left empty.
    CEquipo(CEquipo&& otro) noexcept;
    CEquipo& operator=(CEquipo&& otro) noexcept;
    ~CEquipo();

    // ---- Construction, names and the archive entry ----
    // Every field to its starting value, with this id (owned parts released).
    void Iniciar(uint32_t id);
    // Reads the archive entry over the record (its id already set). False on a
    // stream error or when the names need more room than the entry gives; a
    // refused entry leaves the record as it was (the load reads the next entry
    // into it). The database load reads through CLectorRegistro; both readers
    // take the same steps.
    bool Leer(CNXInputStream& f);
    bool Leer(CLectorRegistro& f);
    // Writes the record as an archive entry of format V (short entry: items 12
    // to 20 left out). The squad ids, the coach id and the stadium id are those
    // of the record. False on a stream error.
    bool Escribir(CNXOutputStream& f, uint16_t version = kVersionTactica, bool corta = false) const;
    void SetNombre(const char* texto);       // points the full name at a text (no copy)
    void SetNombreCorto(const char* texto);  // points the short name at a text (no copy)
    const char* GetNombre() const { return m_pNombre ? m_pNombre : ""; }
    const char* GetNombreCorto() const { return m_pNombreCorto ? m_pNombreCorto : ""; }
    int GetTamanoNombres() const;
    // Copies the full and the short name into a new owned buffer and rebuilds the links.
    void AsignarNombres(const char* nombre, const char* corto);
    // Copies the full and the short name into `buffer` (new[], at least
    // GetTamanoNombres bytes), adopts it, and copies the stadium name into the
    // stadium record.
    void MoverNombres(char* buffer, const char* nombreEstadio);
    void ConstruirEnlaces();

    // ---- Editor override file and badges ----
    bool GrabarEditor(bool copia) const;
    bool LeerEditor(bool copia);
    // Badges ("dbdat\miniesc\", "dbdat\nanoesc\", "dbdat\ridiesc\" with
    // "eq98%04u.bmp"), loaded on the first call and kept; a missing picture
    // falls back to that of id 0, and to an empty picture after that.
    CGFXSurface* GetEscudoMini();
    CGFXSurface* GetEscudoNano();
    CGFXSurface* GetEscudoRidi();
    // A new picture of the badge in that folder (owned by the caller).
    CGFXSurface* CargarEscudo(const char* carpeta) const;
    // Deletes the three cached badges; the getters load them again.
    void LiberarEscudos();

    // ---- Squad ----
    int GetNumJugadores() const { return m_aPlantilla.GetNum(); }
    CJugador* GetJugador(int i) const;
    bool EnPlantilla(uint32_t id) const;
    CJugador* BuscarJugador(uint32_t id) const;
    bool EstaEnSegundaLista(uint32_t id) const;
    CJugador* GetJugadorSegundaLista(int i) const;
    CJugador* BuscarJugadorPorDorsal(int hueco) const;
    CJugador* BuscarJugadorPorDorsalGuardado(int hueco) const;
    CJugador* BuscarJugadorPorDemarcacion(int demarcacion, int k) const;
    int ContarDemarcacion(int demarcacion) const;
    int GetNumExtranjeros() const;
    int GetNumExtranjerosAlineados() const;
    int SumaMediasAlineacion() const;
    // A starter who cannot play (his state as GetEstado gives it); a reserve the automatic line-up
    // could put in the eleven (able to play, and within the competition's foreign limit).
    bool HayAlineadoNoDisponible() const;
    bool HayReservaDisponible() const;
    // What keeps the line-up from the current match (the hub's continue asks it, and the game
    // server before it plays a match for a manager who is away): more foreigners in the eleven than
    // the competition allows, or a starter who cannot play while a reserve can.
    enum EFaltaAlineacion { kAlineacionValida, kDemasiadosExtranjeros, kTitularNoDisponible };
    EFaltaAlineacion FaltaAlineacion() const;
    bool HayAlineadoLesionado() const;
    bool HayAlineadoConEstado() const;
    bool HayAlineadoConIncidencia() const;
    int GetNumLesionados() const;
    int GetMediaPlantilla() const;
    // The same mean from the squad's sums of the four basic skills, in squad order (`n` of them;
    // the English clubs' best four fifths are moved to the end of the array).
    int MediaPlantillaDeSumas(int* sumas, int n) const;
    int GetValorMedio() const;
    bool EsJugadorDelClub(const CJugador* jugador) const;
    bool EsPropietario(const CJugador* jugador) const;
    // The team's contribution to a player's contentment.
    int AportacionAnimo(const CJugador* jugador) const;

    // ---- Stadium ----
    uint32_t GetIdEstadio() const;
    const char* GetNombreEstadio() const;
    // The year the club was founded (item 12 of its archive entry); 0 when the entry holds no year
    // there (a database that keeps something else in it, or a world made before years were written).
    int GetAnoFundado() const;
    static constexpr uint32_t kPrimerAnoFundado = 1800;
    static constexpr uint32_t kUltimoAnoFundado = 2100;
    uint32_t GetAforo() const;
    uint32_t GetAforoExtra() const;
    void SetAforo(uint32_t aforo);
    uint32_t GetAforoUtil() const;

    // ---- Manager and club office ----
    bool EsHumano() const { return m_pOficina != nullptr; }
    uint32_t GetIndiceManager() const;
    CManager* GetManager() const;
    const char* GetNombreManager() const;
    // Gives the team to human manager i, or with 0xFFFF takes it away.
    void AsignarManager(uint32_t indice);
    void SetIndiceManager(uint32_t indice);
    CEquipo* GetFilial() const;

    // ---- Competition, level and budget ----
    void AsignarCompeticion();
    int GetPosicionLiga() const;
    bool ObjetivoCumplido() const;
    double GetPresupuestoDivision() const;
    int GetBandaPresupuesto() const;
    int CalcularNivel() const;
    // The same with the squad's mean value (GetValorMedio) given.
    int CalcularNivelConValorMedio(int valorMedio) const;
    void SetPresupuesto(double presupuesto);

    // ---- Notices and the office's staff (equipoavisos.cpp) ----
    // Files a notice with the office; an affiliated team without an office
    // passes it, while option 5 is set, up to the first parent with one;
    // otherwise it is dropped.
    void EnviarAviso(const CNXAviso& aviso);
    // The office that EnviarAviso files the team's notices with: its own, or
    // the first parent's up the chain while option 5 is set; null when they
    // are dropped. Two teams with the same office share one manager's notices.
    CHumanoEquipo* OficinaDeAvisos() const;
    // Removes from the office's queues an equal notice / the notices of a
    // kind about a player (nothing without an office).
    void BorrarAviso(const CNXAviso& aviso);
    void QuitarAvisosTipoJugador(uint32_t tipo, uint32_t jugador);
    CEmpleado* GetEmpleado(int tipo) const;
    // The current matchday of the team's competition (the team table's cache).
    int GetJornada() const;

    // ---- Tactics (equipotacticas.cpp) ----
    CTactica* GetTactica(int i);
    // Loads predefined tactic n (0..9) into an existing block and names it
    // after the formation; false (nothing changed) for n above 9, a block out
    // of range or a missing or short file.
    bool CargarTacticaPredefinida(int n, int bloque);
    // The same into any block (the free function, visible inside the record).
    static bool CargarTacticaPredefinida(int n, CTactica& tactica) { return ::CargarTacticaPredefinida(n, tactica); }
    // The attacking or defensive score of a block's ten outfield slots.
    int PuntuarTactica(int bloque, bool ofensiva) const;
    void ElegirTacticaOfensiva();
    void ElegirTacticaDefensiva();
    // The zone of a player of the eleven in the current block: 1 defence,
    // 2 midfield, 3 attack; 0 outside the eleven.
    int GetZonaJugador(const CJugador* jugador) const;
    // Copies of every block before a 3D match (and the sent-off flags
    // cleared); deleted after it, with the blocks reworked for the men sent off.
    void GuardarTacticas();
    void LiberarCopiasTacticas();
    // A match event reported to a computer-managed team: 2 injury, 3 sending
    // off of a slot index 0..10, 0 and 1 other reports; by goal difference
    // and minute the team changes its tactic type and swaps players.
    void CambioTacticoPartido(int tipo, int indiceHueco, int minuto);
    void AplicarTipoTactica(int tipo);
    // At most one substitution: a bench player of demarcation a for the
    // weakest of demarcation b in the eleven, with probability p %.
    void CambioPorDemarcacion(int a, int b, int p);
    // Replaces the player of slot index + 1 from the bench; false when the
    // slot is empty, no substitution remains or the bench is empty.
    bool SustituirPuesto(int indiceHueco);
    // The five lists of the best set-piece takers.
    void CalcularMejores(bool forzado);

    // ---- Line-up (equipoalineacion.cpp) ----
    void AlineacionAutomatica();
    // With `formaDelPartido` each player also takes the match day's form change
    // (CJugador::ActualizarForma) once his slot is final.
    void AlineacionGuardada(bool formaDelPartido = false);
    void SustitucionesAutomaticas();
    CJugador* ElegirSustituto(int posicion) const;
    // The weekly line-up and form changes of a computer team without a league.
    void PartidoSinLiga();
    // A match counted on the contract's renewal clause; reached, the contract extends itself (held
    // as a loan record of its own club) unless the player has reached his retirement age. With
    // `avisar` a club with an office is told (notice 1034).
    void ClausulaPartidos(CJugador* j, bool avisar);
    // The position code (1..18) of a slot 2..11 by the nearest reference
    // point to its defending point; 0 when none is nearer than 10,000.
    int GetCodigoPuesto(int hueco) const;
    CJugador* MejorAlineablePorPuesto(int codigo, uint32_t limite, uint32_t colocados) const;
    CJugador* MejorLibrePorPuesto(int codigo) const;
    CJugador* MejorPorPuesto(int codigo) const;
    // The position codes 1..18 for which MejorPorPuesto finds a player, as bits 1..18; one pass
    // over the squad.
    uint32_t PuestosConJugador() const;
    CJugador* MejorSuplentePorDemarcacion(int demarcacion) const;
    // Every squad player's stored slot = his slot.
    void GuardarPosiciones();

    // ---- Negotiations and transfer activity (equiponegociaciones.cpp, equipofichajes.cpp) ----
    CNegociacion* AbrirNegociacion(uint32_t jugador, uint8_t marca);
    CNegociacion* BuscarNegociacion(uint32_t jugador) const;
    uint32_t GetIdNegociacion(int i) const;
    int GetNumNegociaciones() const;
    void AnadirAvisoNegociacion(uint32_t jugador, const CNXAviso& aviso, bool archivar);
    void CerrarNegociacion(uint32_t jugador);
    void LiberarNegociaciones();
    // Every slot free and without notices (none made yet counts so).
    bool NegociacionesVacias() const;
    // Registers terms for the player and (when given) a fee for his club,
    // with the thread and its notices.
    void HacerOferta(CJugador* jugador, const COfertaJugador* terminos, const COfertaClub* ofertaClub, uint8_t marca);
    void RetirarOferta(CJugador* jugador, bool avisar);
    void QuitarDeCartera(uint32_t jugador);
    float ValorarJugador(const CJugador* jugador) const;
    float InteresJugador(const CJugador* jugador, float importe, int nivel) const;
    bool PuedeNegociarCon(const CEquipo* otro) const;
    void BuscarFichajes();
    // The week's follow-up of the club's negotiations under way (none read while
    // m_bNegociacionesVacias holds).
    void SeguirNegociaciones();
    void SeguirNegociacionesAbiertas();
    void GestionarListas();

    // ---- Calendar steps (equipotemporada.cpp, equiposemana.cpp) ----
    void IniciarTemporada();
    // The season change of one club: its own step (the club's counters, its players' contracts
    // aged, their season started) and then the moves that are due (agreed contracts carried out,
    // loans ended), its office's season and its lists. The whole list takes every club's own step
    // before any move (CListaEquipos::NuevaTemporada), so that a player who changes squads at the
    // change has his contract aged once, by the club he ends the season with.
    void NuevaTemporada();
    void NuevaTemporadaPropia();
    void NuevaTemporadaMovimientos();
    // When a season ends (before the competitions change): a team in a league
    // notes the place it finished in; any other keeps the last one it noted.
    void AnotarPosicionFinal();
    // Squad players whose contract belongs to this team or its parent and who
    // are not on loan from another club.
    int ContarJugadoresPropios() const;
    void PasoLunes();
    void ComprobarSemana();
    void PasoSemanal();

    // ---- Match day (equipopartido.cpp, equiporesultado.cpp) ----
    void PrepararPartido();
    // True when the board's objective is missed after matchday J (with the
    // table notices as a side effect).
    bool ComprobarObjetivo(int jornada);
    // The manager's warnings about the line-up against an opponent's level.
    void ComprobarAlineacion(int nivelRival);
    void ProcesarResultado();

    // ---- Ideal eleven (equipoonceideal.cpp) ----
    // The squad player for place 0..10 of the ideal eleven; 0 for none.
    uint16_t ElegirPuesto(int puesto) const;
    uint16_t ElegirPuesto0() const { return ElegirPuesto(0); }
    uint16_t ElegirPuesto1() const { return ElegirPuesto(1); }
    uint16_t ElegirPuesto2() const { return ElegirPuesto(2); }
    uint16_t ElegirPuesto3() const { return ElegirPuesto(3); }
    uint16_t ElegirPuesto4() const { return ElegirPuesto(4); }
    uint16_t ElegirPuesto5() const { return ElegirPuesto(5); }
    uint16_t ElegirPuesto6() const { return ElegirPuesto(6); }
    uint16_t ElegirPuesto7() const { return ElegirPuesto(7); }
    uint16_t ElegirPuesto8() const { return ElegirPuesto(8); }
    uint16_t ElegirPuesto9() const { return ElegirPuesto(9); }
    uint16_t ElegirPuesto10() const { return ElegirPuesto(10); }

private:
    // The last stored line-up and what it was made from (equipoalineacion.cpp).
    CAlineacionConservada m_Conservada;

    void LiberarPartes();
    // Iniciar's fields, with no owned part to release.
    void IniciarCampos(uint32_t id);
    template <class Flujo>
    bool LeerEntrada(Flujo& f);
};

// Category 0 (best) .. 9 of a rating: 80 and above 0 ... below 52 9 (every player's post-match
// step asks it).
constexpr int NivelPorMedia(int r)
{
    // 9 less the thresholds 52, 54, 56, 60, ..., 80 that the mean reaches.
    return 9 - (r >= 52) - (r >= 54) - (r >= 56) - (r >= 60) - (r >= 64) - (r >= 68) - (r >= 72) - (r >= 76) -
           (r >= 80);
}

// The squads' mean values (CEquipo::GetValorMedio) that the post-match steps of one match worked
// out for their coaches, kept for the other club's coach, who reads his rival's. Match play opens
// one around both clubs' post-match steps; a club without an office notes its squad's value after
// its players' step, and the value is given only to a club without an office asking for a rival
// that still has none: between the two steps nothing else reaches the first club's players (the
// second club's steps change only its own players' records).
class CValoresMediosTrasPartido {
public:
    CValoresMediosTrasPartido();
    ~CValoresMediosTrasPartido();
    CValoresMediosTrasPartido(const CValoresMediosTrasPartido&) = delete;
    CValoresMediosTrasPartido& operator=(const CValoresMediosTrasPartido&) = delete;

    // Notes a club's value (no effect without an open one).
    static void Anotar(const CEquipo* equipo, int valor);
    // The value noted for a club without an office; -1 when none was.
    static int Anotado(const CEquipo* equipo);
    // Whether the post-match steps note the squads' values (on by default); off, every value the
    // coaches read is worked out by its own walk. For tests and measures.
    static void SetAnotar(bool anotar);
    static bool Anotando();

private:
    CValoresMediosTrasPartido* m_pAnterior;
    const CEquipo* m_apEquipos[2] = {};
    int m_anValores[2] = {};
    int m_nNum = 0;
};

// One flag per line-up slot index 0..10 of the match being played: set when a
// computer-managed team's player of that slot is sent off; cleared when the
// tactics are copied before a 3D match.
extern thread_local uint32_t g_aExpulsados[CEquipo::kNumPuestos];

// A notice of the kind `tipo` about a player and a club filed with `equipo` (CEquipo::EnviarAviso);
// nothing for no team.
void EnviarAvisoA(CEquipo* equipo, uint32_t tipo, uint32_t jugador, uint32_t idEquipo);

// The stadium requirements of a competition before a home match: required
// facility level and fine in pesetas (0 and 0 for none). Check 4 uses rule 3.
void RequisitoEstadio1(uint32_t competicion, int& nivel, float& multa);
void RequisitoEstadio2(uint32_t competicion, int& nivel, float& multa);
void RequisitoEstadio3(uint32_t competicion, int& nivel, float& multa);
void RequisitoEstadio4(uint32_t competicion, int& nivel, float& multa);
