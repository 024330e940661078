// The engine's network object: one CNet listing the connection providers (1 TCP/IP, 4 serial
// cable, 7 modem) and passing every call to the one chosen. Each provider is made by a factory
// that the layer implementing it installs.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lienzo/net.h"

// CNetSerie reports the same 4 and 7 as plain numbers, so the two places must change together.
enum : uint32_t {
    kProveedorRedTCP = 1,
    kProveedorRedSerie = 4,
    kProveedorRedModem = 7,
};

// Makes a provider's object (not yet initialised).
using FabricaProveedorRed = CNet* (*)();
// Installs (or with null removes) the factory of a provider id.
void PonerFabricaProveedorRed(uint32_t id, FabricaProveedorRed fabrica);
// While this gives null for an id, choosing that provider fails.
FabricaProveedorRed FabricaDeProveedorRed(uint32_t id);

// Either m_pActivo is null, or it holds an object that has been initialised and has accepted its
// provider; no half-made object is ever stored. The short methods below rely on this and test only
// the pointer.
class CNetMotor : public CNet {
public:
    CNetMotor();
    ~CNetMotor() override;

    bool Inicializar(void* ventana) override;
    void Finalizar() override;
    // Filled once in the constructor, so an index taken from this list stays good for the object's
    // life.
    const std::vector<SProveedorRed>& GetProveedores() override { return m_aProveedores; }
    const char* GetNombreProveedor() override;
    bool ElegirProveedor(const SProveedorRed* proveedor, const char* direccion, void* reservado) override;
    bool ElegirProveedorPorIndice(int indice, const char* direccion, void* reservado) override;
    void SoltarProveedor() override;
    // Tells that a provider was chosen, not that its line still works: after a serial line drops
    // this stays true, while the active object's own HayProveedor turns false.
    bool HayProveedor() override { return m_pActivo != nullptr; }
    // The pointer is tested first and && stops there, so a missing provider reads as false.
    bool ConsultaProveedor() override { return m_pActivo && m_pActivo->ConsultaProveedor(); }
    const std::vector<SJugadorRed>& GetListaAuxiliar() override;
    const std::vector<SSesionRed>& GetSesiones() override;
    // The text belongs to the active object and must not be kept past SoltarProveedor.
    const char* GetNombreSesion() override { return m_pActivo ? m_pActivo->GetNombreSesion() : ""; }
    bool CrearSesion(const char* nombre, void* r1, void* r2) override;
    bool GetGuidSesion(uint8_t guid[16]) override { return m_pActivo && m_pActivo->GetGuidSesion(guid); }
    bool UnirseSesion(const SSesionRed* sesion, const char* jugador) override;
    bool UnirseSesionPorIndice(int indice, const char* jugador) override;
    bool CerrarSesion() override { return m_pActivo && m_pActivo->CerrarSesion(); }
    bool EnumerarSesiones() override { return m_pActivo && m_pActivo->EnumerarSesiones(); }
    bool ConsultaSesion(void* a) override { return m_pActivo && m_pActivo->ConsultaSesion(a); }
    const std::vector<SJugadorRed>& GetJugadores() override;
    const char* GetNombrePropio() override { return m_pActivo ? m_pActivo->GetNombrePropio() : ""; }
    char* GetNombreJugador(char* salida, uint32_t id) override;
    // Zero stands for no player; on a serial line the host is 1 and the guest 2.
    uint32_t GetIdPropio() override { return m_pActivo ? m_pActivo->GetIdPropio() : 0; }
    bool ConsultaJugador(void* a) override { return m_pActivo && m_pActivo->ConsultaJugador(a); }
    bool Expulsar(uint32_t id) override { return m_pActivo && m_pActivo->Expulsar(id); }
    bool ExpulsarPorRef(const uint32_t* id) override { return m_pActivo && m_pActivo->ExpulsarPorRef(id); }
    bool EsHost(void* a) override { return m_pActivo && m_pActivo->EsHost(a); }
    const SJugadorRed& GetUltimoRemitente() override;
    uint32_t GetIdServidor() override { return m_pActivo ? m_pActivo->GetIdServidor() : 0; }
    bool ConsultaMensaje(void* a, void* b) override { return m_pActivo && m_pActivo->ConsultaMensaje(a, b); }
    bool ConsultaEnvio(void* a) override { return m_pActivo && m_pActivo->ConsultaEnvio(a); }
    bool HayMensajes() override { return m_pActivo && m_pActivo->HayMensajes(); }
    bool Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags) override;
    bool EnviarPorRef(const uint32_t* destino, const void* datos, uint32_t bytes, uint32_t flags) override;
    // Zero does not tell a missing provider from an empty queue.
    uint32_t TamanoSiguiente() override { return m_pActivo ? m_pActivo->TamanoSiguiente() : 0; }
    int32_t Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes) override;
    int32_t RecibirMensaje(uint32_t& remitente, void* buffer, uint32_t& bytes) override;
    bool Sondear(int32_t a) override { return m_pActivo && m_pActivo->Sondear(a); }
    // Answers from the id stored at the choice, without asking the provider.
    uint32_t GetProveedorActivo() override { return m_pActivo ? m_nIdActivo : 0; }

    // The chosen provider's own object (null when none).
    CNet* Activo() const { return m_pActivo.get(); }

private:
    // The order here is what ElegirProveedorPorIndice counts in.
    std::vector<SProveedorRed> m_aProveedores;
    // Sole owner of the chosen object; Activo lends the pointer without giving it away.
    std::unique_ptr<CNet> m_pActivo;
    // Set and cleared together with m_pActivo; 0 when there is none.
    uint32_t m_nIdActivo = 0;
    // Passed on to each provider at its Inicializar; never freed here.
    void* m_pVentana = nullptr;
    // The empty answers are members because the getters return references, which must outlive the
    // call.
    const std::vector<SJugadorRed> m_aVacia;
    const std::vector<SSesionRed> m_aSinSesiones;
    // What GetUltimoRemitente refers to while no provider is active.
    const SJugadorRed m_Nadie;
};
