/*
 * Hosts the LV2 plug-in built into this program for tests. The constructor builds the URID map,
 * options and feature list, instantiates descriptor 0, connects all nine ports to member buffers
 * and activates it. Each play() fills the inputs with a 440 Hz sine, forges queued parameter
 * values into the event input, runs one block and parses the event output into Messages. The URID
 * map is shared by host and plug-in and can be called from the audio thread, so it is locked.
 * Saving and restoring state go through the plug-in's state interface, with a SavedState map as
 * the handle.
 */
#include "Lv2ClientHost.h"

// The LV2 headers' own style trips this program's warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
#include <lv2/atom/forge.h>
#include <lv2/atom/util.h>
#pragma GCC diagnostic pop

#include <lv2/buf-size/buf-size.h>
#include <lv2/patch/patch.h>
#include <lv2/state/state.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace
{
// The ports JUCE's LV2 wrapper declares for two inputs and two outputs, by index: the audio
// inputs, the audio outputs, then the event input and output, the latency, the free-wheeling
// flag and the "Enabled" port.
enum Port : uint32_t
{
    audioIn1,
    audioIn2,
    audioOut1,
    audioOut2,
    eventsIn,
    eventsOut,
    latencyOut,
    freeWheelingIn,
    enabledIn
};

// 16384 bytes is 2048 uint64_t words, so each buffer from atomBuffer holds exactly this many
// bytes, with 8-byte alignment.
constexpr size_t eventBufferBytes = 16384;

std::vector<uint64_t> atomBuffer()
{
    return std::vector<uint64_t>(eventBufferBytes / sizeof(uint64_t), 0);
}

// Store callback for the state interface's save: copies the value's bytes under its key, so a
// repeated key keeps only the last value; the flags argument is ignored.
LV2_State_Status storeValue(LV2_State_Handle handle, uint32_t key, const void* value, size_t size,
                            uint32_t type, uint32_t)
{
    auto& state = *static_cast<Lv2ClientHost::SavedState*>(handle);
    state[key] = {std::string(static_cast<const char*>(value), size), type};
    return LV2_STATE_SUCCESS;
}

// Retrieve callback for restore: returns null for an unknown key, otherwise a pointer into the
// map's own string.
const void* retrieveValue(LV2_State_Handle handle, uint32_t key, size_t* size, uint32_t* type,
                          uint32_t* flags)
{
    const auto& state = *static_cast<Lv2ClientHost::SavedState*>(handle);
    const auto found = state.find(key);
    if (found == state.end())
        return nullptr;
    *size = found->second.first.size();
    *type = found->second.second;
    *flags = LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE;
    return found->second.first.data();
}

// Throws rather than returning null, so callers can call save or restore directly.
const LV2_State_Interface& stateInterfaceOf(const LV2_Descriptor& descriptor)
{
    const auto* state =
        static_cast<const LV2_State_Interface*>(descriptor.extension_data(LV2_STATE__interface));
    if (state == nullptr)
        throw std::runtime_error("the plug-in has no state interface");
    return *state;
}
} // namespace

// Counts add up; a parameter reported in both keeps the later value.
void Lv2ClientHost::Messages::add(const Messages& later)
{
    stateChanges += later.stateChanges;
    for (const auto& [id, value] : later.parameters)
        parameters[id] = value;
}

Lv2ClientHost::Lv2ClientHost() : inputEvents(atomBuffer()), outputEvents(atomBuffer())
{
    // Tells the plug-in its largest block is blockSize, as an instance option.
    options[0] = {
        LV2_OPTIONS_INSTANCE, 0, map(LV2_BUF_SIZE__maxBlockLength), sizeof(int32_t), map(LV2_ATOM__Int),
        &maximumBlockLength};
    // The all-zero entry ends the options array.
    options[1] = {LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr};
    features[0] = {LV2_URID__map, &uridMap};
    features[1] = {LV2_OPTIONS__options, options.data()};
    features[2] = {LV2_BUF_SIZE__boundedBlockLength, nullptr};
    // The list points into this object's members, which is why the object cannot be copied.
    featureList = {&features[0], &features[1], &features[2], nullptr};

    // Only index 0 is asked for: the program builds in a single plug-in.
    descriptor = lv2_descriptor(0);
    if (descriptor == nullptr)
        throw std::runtime_error("no plug-in descriptor");
    instance = descriptor->instantiate(descriptor, sampleRate, "", featureList.data());
    if (instance == nullptr)
        throw std::runtime_error("the plug-in could not be made");

    // Each channel gets blockSize zeros before its pointer is handed over; resizing later would
    // leave the plug-in with stale pointers.
    for (auto* channels : {&input, &output})
        for (auto& channel : *channels)
            channel.assign(blockSize, 0.0f);
    descriptor->connect_port(instance, audioIn1, input[0].data());
    descriptor->connect_port(instance, audioIn2, input[1].data());
    descriptor->connect_port(instance, audioOut1, output[0].data());
    descriptor->connect_port(instance, audioOut2, output[1].data());
    descriptor->connect_port(instance, eventsIn, inputEvents.data());
    descriptor->connect_port(instance, eventsOut, outputEvents.data());
    descriptor->connect_port(instance, latencyOut, &latency);
    descriptor->connect_port(instance, freeWheelingIn, &freeWheeling);
    descriptor->connect_port(instance, enabledIn, &enabledPort);
    descriptor->activate(instance);
}

// The window is closed first, so the editor is gone before the instance is deactivated and freed.
Lv2ClientHost::~Lv2ClientHost()
{
    closeWindow();
    descriptor->deactivate(instance);
    descriptor->cleanup(instance);
}

LV2_URID Lv2ClientHost::map(const char* uri)
{
    const std::lock_guard<std::mutex> lock(uridLock);
    // emplace never overwrites: the first new URI gets 1, the next gets 2, and a repeated URI
    // returns its existing ID, so 0 is never handed out.
    return urids.emplace(uri, static_cast<LV2_URID>(urids.size() + 1)).first->second;
}

LV2_URID Lv2ClientHost::mapUri(LV2_URID_Map_Handle handle, const char* uri)
{
    return static_cast<Lv2ClientHost*>(handle)->map(uri);
}

// For the ID "gain" this maps "<JucePlugin_LV2URI>:gain", the form readOutputEvents strips back
// off.
LV2_URID Lv2ClientHost::parameterUrid(const juce::String& id)
{
    return map((juce::String(JucePlugin_LV2URI) + ":" + id).toRawUTF8());
}

void Lv2ClientHost::setParameter(const juce::String& id, float value)
{
    // Only queued; writeInputEvents sends it with the next block and then clears the queue.
    pendingParameters.emplace_back(parameterUrid(id), value);
}

void Lv2ClientHost::setEnabled(bool enabled)
{
    enabledPort = enabled ? 1.0f : 0.0f;
}

void Lv2ClientHost::writeInputEvents()
{
    LV2_Atom_Forge forge;
    lv2_atom_forge_init(&forge, &uridMap);
    lv2_atom_forge_set_buffer(&forge, reinterpret_cast<uint8_t*>(inputEvents.data()), eventBufferBytes);
    LV2_Atom_Forge_Frame sequence;
    // Every event is stamped at frame 0, so all values apply from the start of the block.
    lv2_atom_forge_sequence_head(&forge, &sequence, 0);
    for (const auto& [property, value] : pendingParameters)
    {
        lv2_atom_forge_frame_time(&forge, 0);
        LV2_Atom_Forge_Frame object;
        // A patch:Set object, with patch:property set to the parameter's URID and patch:value set
        // to a float.
        lv2_atom_forge_object(&forge, &object, 0, map(LV2_PATCH__Set));
        lv2_atom_forge_key(&forge, map(LV2_PATCH__property));
        lv2_atom_forge_urid(&forge, property);
        lv2_atom_forge_key(&forge, map(LV2_PATCH__value));
        lv2_atom_forge_float(&forge, value);
        lv2_atom_forge_pop(&forge, &object);
    }
    // Popping writes the sequence's final size; with an empty queue an empty sequence still goes
    // out.
    lv2_atom_forge_pop(&forge, &sequence);
    pendingParameters.clear();

    // The host tells the plug-in how much room its output has.
    auto* out = reinterpret_cast<LV2_Atom*>(outputEvents.data());
    // The output is reset each block to a Chunk whose size is the free room: 16384 - 8 = 16376
    // bytes.
    out->type = map(LV2_ATOM__Chunk);
    out->size = static_cast<uint32_t>(eventBufferBytes - sizeof(LV2_Atom));
}

Lv2ClientHost::Messages Lv2ClientHost::readOutputEvents()
{
    Messages messages;
    const auto* sequence = reinterpret_cast<const LV2_Atom_Sequence*>(outputEvents.data());
    // If the plug-in wrote no sequence, nothing was sent.
    if (sequence->atom.type != map(LV2_ATOM__Sequence))
        return messages;

    const auto objectType = map(LV2_ATOM__Object);
    const auto stateChanged = map(LV2_STATE__StateChanged);
    const auto patchSet = map(LV2_PATCH__Set);
    const auto uriPrefix = juce::String(JucePlugin_LV2URI) + ":";
    for (auto* event = lv2_atom_sequence_begin(&sequence->body);
         !lv2_atom_sequence_is_end(&sequence->body, sequence->atom.size, event);
         event = lv2_atom_sequence_next(event))
    {
        if (event->body.type != objectType)
            continue;
        const auto* object = reinterpret_cast<const LV2_Atom_Object*>(&event->body);
        if (object->body.otype == stateChanged)
        {
            ++messages.stateChanges;
        }
        else if (object->body.otype == patchSet)
        {
            const LV2_Atom* property = nullptr;
            const LV2_Atom* value = nullptr;
            lv2_atom_object_get(object, map(LV2_PATCH__property), &property, map(LV2_PATCH__value), &value,
                                0);
            // A Set lacking a property or value, or carrying a non-float value, is skipped.
            if (property == nullptr || value == nullptr || value->type != map(LV2_ATOM__Float))
                continue;
            const auto urid = reinterpret_cast<const LV2_Atom_URID*>(property)->body;
            // No URID-to-URI table is kept, so the URIs are scanned under the lock. Only URIs with
            // the plug-in's prefix count, and the prefix is cut off, turning "…:gain" into "gain".
            const std::lock_guard<std::mutex> lock(uridLock);
            for (const auto& [uri, known] : urids)
                if (known == urid && juce::String(uri).startsWith(uriPrefix))
                    messages.parameters[juce::String(uri).substring(uriPrefix.length())] =
                        reinterpret_cast<const LV2_Atom_Float*>(value)->body;
        }
    }
    return messages;
}

Lv2ClientHost::Messages Lv2ClientHost::play()
{
    // Phase step per sample: 2π·440/48000 ≈ 0.0576 radians.
    const auto increment = juce::MathConstants<double>::twoPi * 440.0 / sampleRate;
    for (int i = 0; i < blockSize; ++i, sinePhase += increment)
    {
        // The left channel has amplitude 0.5 and the right 0.25, so the two channels differ.
        input[0][static_cast<size_t>(i)] = static_cast<float>(0.5 * std::sin(sinePhase));
        input[1][static_cast<size_t>(i)] = static_cast<float>(0.25 * std::sin(sinePhase));
    }
    // Wrapping the phase keeps it small, so precision does not drain over many blocks.
    sinePhase = std::fmod(sinePhase, juce::MathConstants<double>::twoPi);

    // Events must be written before run and read after it.
    writeInputEvents();
    descriptor->run(instance, blockSize);
    return readOutputEvents();
}

Lv2ClientHost::Messages Lv2ClientHost::playOnAudioThread(int blocks)
{
    Messages messages;
    // messages is captured by reference; the join before returning ensures the thread has stopped
    // writing to it.
    std::thread audio(
        [&]
        {
            for (int block = 0; block < blocks; ++block)
                messages.add(play());
        });
    audio.join();
    return messages;
}

bool Lv2ClientHost::lastBlockWasDry() const
{
    // Compares every sample of both channels: true only if each output equals its input exactly.
    return input == output;
}

Lv2ClientHost::SavedState Lv2ClientHost::saveState()
{
    SavedState state;
    stateInterfaceOf(*descriptor)
        .save(instance, storeValue, &state, LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE, featureList.data());
    return state;
}

// state is taken by value, so the pointers retrieveValue returns stay valid for the whole restore
// call.
void Lv2ClientHost::restoreState(SavedState state)
{
    stateInterfaceOf(*descriptor).restore(instance, retrieveValue, &state, 0, featureList.data());
}

void Lv2ClientHost::openWindow()
{
    // The loop is made before the editor, so the editor comes up on this thread with the loop
    // already in place.
    messageLoop = std::make_unique<Lv2WrapperAccess::HostDrivenLoop>();
    window = Lv2WrapperAccess::createEditor(instance);
    // Fails if there is no editor, or if no PluginEditor is found inside it.
    if (window == nullptr || (rackEditor = findInside<PluginEditor>(*window)) == nullptr)
        throw std::runtime_error("the plug-in's window did not open");
    window->setVisible(true);
    idle();
}

void Lv2ClientHost::closeWindow()
{
    if (window != nullptr)
    {
        // The wrapper is told before the editor is deleted.
        Lv2WrapperAccess::editorBeingDeleted(instance, *window);
        window.reset();
        rackEditor = nullptr;
    }
    // Reset even when no window was open, so the destructor can call this unconditionally.
    messageLoop.reset();
}

void Lv2ClientHost::idle()
{
    if (messageLoop != nullptr)
        messageLoop->dispatchPending();
}

PluginEditor& Lv2ClientHost::editor() const
{
    if (rackEditor == nullptr)
        throw std::logic_error("the window is not open");
    return *rackEditor;
}

PluginProcessor& Lv2ClientHost::processor() const
{
    // A reference dynamic_cast throws std::bad_cast if the processor is not a PluginProcessor.
    return dynamic_cast<PluginProcessor&>(*editor().getAudioProcessor());
}
