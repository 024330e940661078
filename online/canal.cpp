// The message channel: registering classes, sending an object as one provider message, receiving, filtering and queuing.
#include "online/canal.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "online/bd/vtdadb.h"
#include "online/red/registrored.h"

namespace {

// Turns objects into named provider messages and turns incoming ones back into objects through
// registered factories. A class must be registered before a message naming it can be rebuilt;
// sending consults no registry. Receiving serves the waiting queue first, then reads the provider,
// checks the header, builds the object and lets it read its own body, and finally returns it or
// queues it when it does not fit the caller's filter. The queue is shared with per-sender message
// and byte totals, which have to change together because the host decides from them whom to drop.
uint32_t g_nValorAuthCanal = CVTDAAuth::kValorPorDefecto;

// Lets a unique_ptr end an object through its own Destruir rather than delete, so each early exit
// in Recibir disposes of the message it was holding.
struct SDestruirCanal {
    void operator()(CVTDABase* m) const
    {
        if (m)
            m->Destruir();
    }
};
using PtrVTDACanal = std::unique_ptr<CVTDABase, SDestruirCanal>;

bool MismoNombreCanal(const char* a, const char* b)
{
    // A null name equals only another null name; strcmp is never handed a null pointer.
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

}  // namespace

void CVTDAAuth::PonerValorPrograma(uint32_t valor)
{
    g_nValorAuthCanal = valor;
}

uint32_t CVTDAAuth::ValorPrograma()
{
    return g_nValorAuthCanal;
}

// Fills a join or leave notice from the network's record of the last sender, not from the message
// body. It needs m_pCanal, which Recibir sets just before calling Leer, and it refuses a message
// of another type.
template <class T, int32_t kTipo>
bool CVTDAAvisoJugador<T, kTipo>::Leer(CNXNetFileWrite& f)
{
    if (f.GetTipo() != kTipo || !this->m_pCanal || !this->m_pCanal->GetRed())
        return false;
    const SJugadorRed& r = this->m_pCanal->GetRed()->GetUltimoRemitente();
    std::memcpy(m_szNombre, r.m_szNombre, sizeof m_szNombre);
    // The copied name may fill the whole array, so the last byte is forced to zero to keep it a
    // terminated string.
    m_szNombre[sizeof m_szNombre - 1] = 0;
    m_nId = r.m_nId;
    return true;
}

// The template body lives in this source file, so both notice classes are instantiated here for
// other files to link against.
template class CVTDAAvisoJugador<CVTDANewPlayer, kVTDAJugadorEntra>;
template class CVTDAAvisoJugador<CVTDAKillPlayer, kVTDAJugadorSale>;

// Compares the name pointers, not their text: two objects match when GetNombre returns the same
// storage for both. A null object matches nothing.
bool MismaClase(const CVTDABase* a, const CVTDABase* b)
{
    return a && b && a->GetNombre() == b->GetNombre();
}

// The join and leave notices are registered before any caller's class, because Recibir looks them
// up by name to turn system messages into objects.
CCanalMensajes::CCanalMensajes(CNet* red) : m_pRed(red)
{
    RegistrarClase(FabricaDe<CVTDANewPlayer>());
    RegistrarClase(FabricaDe<CVTDAKillPlayer>());
}

CCanalMensajes::~CCanalMensajes()
{
    // Messages still waiting belong to the channel, so they are destroyed with it.
    for (SPendiente& p : m_aPendientes)
        p.m_pMensaje->Destruir();
    for (FabricaVTDA f : m_aRegistro) {
        // Gives back the hold that RegistrarClase took with AdquirirInstancia, once per registered
        // factory.
        PtrVTDACanal r(f(false));
        r->LiberarInstancia();
    }
}

// Returns the registry indices sharing a name. Unnamed classes have their own list, which is
// returned even when empty, while an unknown name gives null, so callers test for null before
// iterating.
const std::vector<size_t>* CCanalMensajes::ClasesDeNombre(const char* nombre) const
{
    if (!nombre)
        return &m_aSinNombre;
    const auto it = m_aPorNombre.find(std::string_view(nombre));
    return it == m_aPorNombre.end() ? nullptr : &it->second;
}

std::string CCanalMensajes::TextoRemitente(uint32_t id) const
{
    char direccion[48] = {};
    std::string texto = std::to_string(id);
    // The address is added only when the network supplies a non-empty one; otherwise the text is
    // the bare id, such as 7.
    if (m_pRed && m_pRed->TextoDireccionJugador(id, direccion, sizeof direccion) && direccion[0])
        texto += std::string(" (") + direccion + ")";
    return texto;
}

// Builds one temporary object to learn the class's name, category and type. A null factory, a
// factory that yields nothing, or a name already registered under the same category is refused;
// the same name under another category is accepted.
bool CCanalMensajes::RegistrarClase(FabricaVTDA fabrica)
{
    if (!fabrica)
        return false;
    PtrVTDACanal r(fabrica(false));
    if (!r)
        return false;
    const char* nombre = r->GetNombre();
    if (const std::vector<size_t>* mismas = ClasesDeNombre(nombre))
        for (size_t i : *mismas)
            if (m_aClases[i].m_nCategoria == r->m_nCategoria)
                return false;
    r->AdquirirInstancia();
    // Taken before the pushes, so it is the position the class gets in both m_aRegistro and
    // m_aClases. The two vectors must grow together, since the name and factory maps store only
    // this index.
    const size_t indice = m_aRegistro.size();
    m_aRegistro.push_back(fabrica);
    // The stored name, and the string_view key made from it, point at the class's own characters,
    // which must outlive the temporary object and stay valid as long as the channel.
    m_aClases.push_back({r->m_nCategoria, nombre, r->GetTipoMensaje()});
    (nombre ? m_aPorNombre[std::string_view(nombre)] : m_aSinNombre).push_back(indice);
    m_aPorFabrica.emplace(fabrica, indice);
    return true;
}

int CCanalMensajes::IndiceClase(uint32_t categoria, const char* nombre, int32_t tipo) const
{
    const std::vector<size_t>* mismas = ClasesDeNombre(nombre);
    if (!mismas)
        return -1;
    for (size_t i : *mismas) {
        const SClaseCanal& c = m_aClases[i];
        // Category 0 matches any category, but the type must always agree. With several candidates
        // the earliest registered wins.
        if ((categoria == 0 || c.m_nCategoria == categoria) && c.m_nTipo == tipo)
            return static_cast<int>(i);
    }
    return -1;
}

CVTDABase* CCanalMensajes::BuscarClase(uint32_t categoria, const char* nombre, int32_t tipo) const
{
    const int i = IndiceClase(categoria, nombre, tipo);
    return i < 0 ? nullptr : m_aRegistro[static_cast<size_t>(i)](false);
}

// Marks a registered class as one only the host may send; Recibir on the host then drops a peer
// that sends it. The class must be registered first, otherwise this returns false and marks
// nothing.
bool CCanalMensajes::SoloDelHost(FabricaVTDA fabrica)
{
    const auto it = m_aPorFabrica.find(fabrica);
    if (it == m_aPorFabrica.end())
        return false;
    m_aClases[it->second].m_bSoloDelHost = true;
    return true;
}

CVTDABase* CCanalMensajes::Instancia(FabricaVTDA fabrica, bool argumento) const
{
    const auto it = m_aPorFabrica.find(fabrica);
    return it == m_aPorFabrica.end() ? nullptr : m_aRegistro[it->second](argumento);
}

bool CCanalMensajes::Enviar(CVTDABase* mensaje, const uint32_t* destino)
{
    // Only data messages go out this way; join and leave notices are refused.
    if (!mensaje || !destino || !m_pRed || mensaje->GetTipoMensaje() != kVTDADatos)
        return false;
    const char* nombre = mensaje->GetNombre();
    const size_t largo = nombre ? std::strlen(nombre) : 0;
    CNXNetFileWrite f;
    f.Open(m_pRed, *destino, false);
    f.Clear();
    // The header is a one-byte category, a two-byte name length and the name without terminator,
    // then the body. A class named "abc" thus puts 6 bytes ahead of its body. Recibir reads the
    // same order, so both must change together.
    f.WriteByte(static_cast<uint8_t>(mensaje->m_nCategoria));
    f.WriteWord(static_cast<uint16_t>(largo > 65535 ? 65535 : largo));
    if (largo)
        f.Write(nombre, static_cast<int>(largo > 65535 ? 65535 : largo));
    // The object may already belong to a channel; it is lent this one while Escribir runs and then
    // gets its former one back.
    CCanalMensajes* anterior = mensaje->m_pCanal;
    mensaje->m_pCanal = this;
    mensaje->m_pBD = m_pBD;
    mensaje->m_nIdPeer = *destino;
    const bool ok = mensaje->Escribir(f);
    mensaje->m_pCanal = anterior;
    f.Flush();
    m_nEnviados += f.GetContador();
    f.Close();
    return ok;
}

// A null name and a key of 0 each act as wildcards, so a caller can filter by category mask alone.
bool CCanalMensajes::Coincide(const CVTDABase& m, uint32_t mascara, const char* nombre, uint32_t clave) const
{
    return MascaraAcepta(mascara, m.m_nCategoria) && (!nombre || MismoNombreCanal(nombre, m.GetNombre())) &&
           (clave == 0 || clave == m.GetClave());
}

bool CCanalMensajes::Vacio()
{
    // Besides the queue, both the provider's message test and the size of its next message must
    // show nothing before the channel counts as empty.
    return m_aPendientes.empty() && (!m_pRed || (!m_pRed->HayMensajes() && m_pRed->TamanoSiguiente() == 0));
}

// Drops a peer over a bad message. Unlike EcharRemitente, it neither purges what that peer already
// has queued nor marks its id to be ignored.
void CCanalMensajes::SoltarRemitente(uint32_t remitente)
{
    if (!m_pRed)
        return;
    if (m_pRed->EsHost(nullptr))
        m_pRed->Expulsar(remitente);
    else
        m_pRed->CerrarSesion();  // a client's only peer is the host
}

// Returns the next message passing the filter, or null with remitente at 0. The caller takes
// ownership of what it gets. Messages read on the way that do not match are queued for a later
// call with another filter.
CVTDABase* CCanalMensajes::Recibir(uint32_t& remitente, uint32_t mascara, const char* nombre, uint32_t clave)
{
    remitente = 0;
    if (Vacio())
        return nullptr;
    // Searched from the oldest entry, so waiting messages that match are handed out in arrival
    // order and before anything still at the provider.
    for (size_t i = 0; i < m_aPendientes.size(); ++i)
        if (Coincide(*m_aPendientes[i].m_pMensaje, mascara, nombre, clave)) {
            CVTDABase* m = m_aPendientes[i].m_pMensaje;
            remitente = m_aPendientes[i].m_nRemitente;
            // Only removes the entry and its totals; the object itself stays alive for the caller.
            QuitarPendiente(i);
            return m;
        }
    // With the queue full a client leaves the rest with the provider, which then stops reading its
    // host; a host makes room (below) and reads on.
    while (m_pRed && (m_aPendientes.size() < kMaxPendientes || m_pRed->EsHost(nullptr)) && m_pRed->HayMensajes()) {
        CNXNetFileWrite f;
        f.Open(m_pRed, 0, true);
        // Nothing ready to read ends the loop, and the call returns null.
        if (!f.MessageReadyRead())
            break;
        const uint32_t de = f.GetRemitente();
        const auto echado = std::find(m_aEchados.begin(), m_aEchados.end(), de);
        // Messages from an expelled peer may still be arriving. They are skipped unread until its
        // departure notice, which is processed normally so that the game learns of it.
        if (echado != m_aEchados.end()) {
            if (f.GetTipo() == kVTDAJugadorSale)
                m_aEchados.erase(echado);  // gone: its id may come back for someone else
            else
                continue;
        }
        std::string nombreClase;
        bool malo = false;
        if (f.GetTipo() == kVTDADatos) {
            // The category byte is read only to move past it; the lookup below passes category 0
            // and goes by name and type.
            f.ReadByte();
            const uint16_t largo = f.ReadWord();
            // The length is checked before the string is sized. A header claiming 40 name bytes
            // with 12 left in the message is bad, and nothing is allocated for it.
            if (f.HasError() || largo > kMaxNombreClase || largo > f.BytesRestantes()) {
                malo = true;
            } else {
                nombreClase.resize(largo);
                if (largo)
                    f.Read(nombreClase.data(), largo);
            }
        } else if (f.GetTipo() == kVTDAJugadorEntra) {
            nombreClase = CVTDANewPlayer::kNombreClase;
        } else if (f.GetTipo() == kVTDAJugadorSale) {
            nombreClase = CVTDAKillPlayer::kNombreClase;
        } else {
            nombreClase = "Unhandled system message";
        }
        const int indice = malo ? -1 : IndiceClase(0, nombreClase.c_str(), f.GetTipo());
        m_nRecibidos += f.GetContador();
        if (malo) {
            RegistrarRed("canal: mensaje de %s con cabecera mala (nombre de clase mas largo que el mensaje): fuera",
                         TextoRemitente(de).c_str());
            SoltarRemitente(de);
            continue;
        }
        // What only a host sends, sent to the host, is no peer's: its body is never read.
        if (indice >= 0 && m_aClases[static_cast<size_t>(indice)].m_bSoloDelHost && m_pRed->EsHost(nullptr)) {
            RegistrarRed("canal: %s de %s, que solo envia el servidor: fuera", nombreClase.c_str(),
                         TextoRemitente(de).c_str());
            SoltarRemitente(de);
            continue;
        }
        // From here the object is owned by m, so every continue below destroys it.
        PtrVTDACanal m(indice < 0 ? nullptr : m_aRegistro[static_cast<size_t>(indice)](false));
        if (!m) {
            // A system message with no registered class is ignored without blaming the sender.
            if (f.GetTipo() != kVTDADatos)
                continue;
            if (m_pRed->EsHost(nullptr)) {
                RegistrarRed("canal: mensaje de %s con clase desconocida: fuera", TextoRemitente(de).c_str());
                SoltarRemitente(de);
            } else {
                // A server of a later build may send a class this client does not know yet (its
                // frame is whole: the name fits it and the body is the rest): the message goes, the
                // session stays. Each such class is said once.
                SaltarClaseDesconocida(nombreClase, de);
            }
            continue;
        }
        // A data class's body is taken only inside a data group, whose locks say who may write
        // what: sent bare to the host, it would be written into the game unchecked (the whole game's
        // body makes the game anew). Its sender is dropped, as for any message no peer sends.
        if (m_pRed->EsHost(nullptr) && m_pBD && m_pBD->IndiceClase(m->GetFabrica()) >= 0) {
            RegistrarRed("canal: %s de %s fuera de un grupo de datos: fuera", nombreClase.c_str(),
                         TextoRemitente(de).c_str());
            SoltarRemitente(de);
            continue;
        }
        // Leer may need the channel, the database and the peer id, so all three are set first. The
        // channel link is cleared afterwards, so a queued or returned object does not point back
        // here.
        m->m_pCanal = this;
        m->m_pBD = m_pBD;
        m->m_nIdPeer = de;
        const bool ok = m->Leer(f);
        m->m_pCanal = nullptr;
        if (!ok || f.HasError()) {
            if (f.HasError()) {
                RegistrarRed("canal: mensaje %s de %s corto o con longitudes falsas: fuera", nombreClase.c_str(),
                             TextoRemitente(de).c_str());
                SoltarRemitente(de);
            } else if (!m_pRed->EsHost(nullptr)) {
                // A client never applies half of what its server sent: the session ends.
                RegistrarRed("canal: mensaje %s del servidor %s mal formado: sesion cerrada", nombreClase.c_str(),
                             TextoRemitente(de).c_str());
                SoltarRemitente(de);
            } else {
                // Whole but refused by its reader (a value out of its range): the message goes, its
                // sender stays.
                RegistrarRed("canal: mensaje %s de %s mal formado: descartado", nombreClase.c_str(),
                             TextoRemitente(de).c_str());
            }
            continue;
        }
        // A match goes straight to the caller without entering the queue, so the limits below
        // apply only to messages nobody has asked for yet.
        if (Coincide(*m, mascara, nombre, clave)) {
            remitente = de;
            return m.release();
        }
        const size_t bytes = static_cast<size_t>(f.GetSize());
        if (m_pRed->EsHost(nullptr)) {
            const auto suyos = m_aPorRemitente.find(de);
            const SCuentaRemitente cuenta = suyos == m_aPorRemitente.end() ? SCuentaRemitente{} : suyos->second;
            if (cuenta.m_nMensajes >= kMaxPendientesRemitente) {
                RegistrarRed("canal: %s envia mas de lo que se atiende: fuera", TextoRemitente(de).c_str());
                EcharRemitente(de);
                continue;
            }
            // The byte bound applies only when the sender already has something waiting, so a
            // single message larger than the bound can still be queued on its own.
            if (cuenta.m_nMensajes > 0 && cuenta.m_nBytes + bytes > kMaxBytesPendientesRemitente) {
                RegistrarRed("canal: %s envia mas bytes de los que se atienden (%zu esperando, %zu mas): fuera",
                             TextoRemitente(de).c_str(), cuenta.m_nBytes, bytes);
                EcharRemitente(de);
                continue;
            }
        }
        const bool llenaPorCuenta = m_aPendientes.size() >= kMaxPendientes;
        // An empty queue is never full by bytes, which lets one oversized message in.
        const bool llenaPorBytes = !m_aPendientes.empty() && m_nBytesPendientes + bytes > kMaxBytesPendientes;
        if ((llenaPorCuenta || llenaPorBytes) && m_pRed->EsHost(nullptr)) {
            // Full of what no step asks for yet, from peers each under its own bound: the sender
            // with the most waiting (messages, or bytes when those are over) goes with its messages,
            // the newcomer counted with its sender's. A queue read no further would hold every
            // peer's messages, their departures among them, for as long as those stay.
            uint32_t fuera = de;
            SCuentaRemitente peor{1, bytes};
            if (const auto suyos = m_aPorRemitente.find(de); suyos != m_aPorRemitente.end())
                peor = {suyos->second.m_nMensajes + 1, suyos->second.m_nBytes + bytes};
            // A strict comparison leaves ties with the newcomer. If its sender has 3 waiting, the
            // new message makes 4: another peer with 4 stays and the sender goes, but one with 5
            // goes instead. When both limits are hit, the message count decides.
            for (const auto& [id, c] : m_aPorRemitente)
                if (id != de && (llenaPorCuenta ? c.m_nMensajes > peor.m_nMensajes : c.m_nBytes > peor.m_nBytes)) {
                    fuera = id;
                    peor = c;
                }
            RegistrarRed("canal: cola de mensajes llena: %s, con %zu mensajes sin atender (%zu bytes), fuera",
                         TextoRemitente(fuera).c_str(), peor.m_nMensajes, peor.m_nBytes);
            EcharRemitente(fuera);
            // The sender itself was expelled, so its new message is destroyed instead of queued.
            if (fuera == de)
                continue;
        }
        if (m_aPendientes.size() >= kMaxPendientes) {
            RegistrarRed("canal: cola de mensajes llena; %s de %s descartado", nombreClase.c_str(),
                         TextoRemitente(de).c_str());
            continue;
        }
        // The queue takes ownership. The sender's totals and the overall byte count must rise by
        // the same amount stored in the entry, because QuitarPendiente subtracts that stored
        // value.
        m_aPendientes.push_back({de, m.release(), bytes});
        SCuentaRemitente& cuenta = m_aPorRemitente[de];
        ++cuenta.m_nMensajes;
        cuenta.m_nBytes += bytes;
        m_nBytesPendientes += bytes;
    }
    return nullptr;
}

void CCanalMensajes::SaltarClaseDesconocida(const std::string& nombre, uint32_t de)
{
    // Every skipped message is counted, even when nothing is logged about it.
    ++m_nSaltados;
    if (std::find(m_aClasesSaltadas.begin(), m_aClasesSaltadas.end(), nombre) != m_aClasesSaltadas.end())
        return;
    // The list of reported names is bounded. Once full, one last line says that further classes
    // are skipped silently, and the flag keeps it from repeating.
    if (m_aClasesSaltadas.size() >= kMaxClasesSaltadas) {
        if (!m_bMasSaltadasDicho)
            RegistrarRed("canal: mas clases desconocidas de %s; se saltan sin decirlo", TextoRemitente(de).c_str());
        m_bMasSaltadasDicho = true;
        return;
    }
    // The raw name is remembered for comparison, while the log gets it through SinControlesRed,
    // since the text came from the network.
    m_aClasesSaltadas.push_back(nombre);
    RegistrarRed("canal: mensaje %s de %s de una clase que este programa no conoce: se salta",
                 SinControlesRed(nombre).c_str(), TextoRemitente(de).c_str());
}

size_t CCanalMensajes::BytesPendientesDe(uint32_t remitente) const
{
    const auto it = m_aPorRemitente.find(remitente);
    return it == m_aPorRemitente.end() ? 0 : it->second.m_nBytes;
}

void CCanalMensajes::QuitarPendiente(size_t i)
{
    // Copied before the erase, because the totals below still need its sender and size.
    const SPendiente p = m_aPendientes[i];
    m_aPendientes.erase(m_aPendientes.begin() + static_cast<std::ptrdiff_t>(i));
    m_nBytesPendientes -= p.m_nBytes;
    const auto it = m_aPorRemitente.find(p.m_nRemitente);
    if (it != m_aPorRemitente.end()) {
        it->second.m_nBytes -= p.m_nBytes;
        // A sender's entry goes with its last waiting message, so the map lists only peers that
        // have something queued.
        if (--it->second.m_nMensajes == 0)
            m_aPorRemitente.erase(it);
    }
}

// Expels a peer for flooding and records its id, so that Recibir ignores what it had already sent
// until its departure notice arrives.
void CCanalMensajes::EcharRemitente(uint32_t remitente)
{
    Expulsar(&remitente);
    m_aEchados.push_back(remitente);
}

// Destroys the peer's waiting messages, then asks the network to remove it. The queue is purged
// even without a network, in which case the result is false.
bool CCanalMensajes::Expulsar(const uint32_t* id)
{
    if (!id)
        return false;
    for (size_t i = 0; i < m_aPendientes.size();) {
        if (m_aPendientes[i].m_nRemitente == *id) {
            m_aPendientes[i].m_pMensaje->Destruir();
            // The next entry slides into position i, so the index advances only when nothing was
            // removed.
            QuitarPendiente(i);
        } else {
            ++i;
        }
    }
    return m_pRed && m_pRed->Expulsar(*id);
}
