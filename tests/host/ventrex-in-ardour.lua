-- Loads the rack into an audio track fed with a 1 kHz sine by Ardour's dummy backend (the
-- plain "Sine Wave" device picks another frequency each run, and the units' level with
-- it), rolls the transport, sets parameters and reads the track's peak meter after the
-- plug-in.
local format = os.getenv("VENTREX_FORMAT")
local failures = 0

local function check(condition, text)
  print(string.format("CHECK %s: %s", condition and "pass" or "FAIL", text))
  if not condition then failures = failures + 1 end
end

if format == "VST3" then
  ARDOUR.config():set_plugin_path_vst3(os.getenv("VENTREX_PLUGIN_FOLDER"))
end

local backend = AudioEngine:set_backend("None (Dummy)", "", "")
backend:set_device_name("Sine Wave 1K, 1/3 Oct")
backend:set_sample_rate(48000)
backend:set_buffer_size(256)
AudioEngine:start(false)
create_session(os.getenv("VENTREX_SESSION"), "ventrex", 48000)

local track = Session:new_audio_track(2, 2, nil, 1, "rack", ARDOUR.PresentationInfo.max_order,
                                      ARDOUR.TrackMode.Normal, true):front()
track:monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
local meter = track:peak_meter()
Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)

-- Lets the engine play the given seconds of audio, however long a busy machine takes for them;
-- only a hung engine (a minute without getting there) ends the wait.
local function play(seconds)
  local target = Session:transport_sample() + seconds * 48000
  local waited = 0
  while Session:transport_sample() < target and waited < 600 do
    sleep(0.1)
    waited = waited + 1
  end
end

-- Peak level of the left channel in dB once fades and gain glides are over.
local function level(name)
  play(0.6)
  meter:reset_max()
  play(0.3)
  local value = meter:meter_level(0, ARDOUR.MeterType.MeterMaxPeak)
  print(string.format("LEVEL %s %.2f dB", name, value))
  return value
end

local dry = level("without the plug-in")
check(dry > -40 and dry < 0, "the backend's sine reaches the track")

local pluginType = format == "VST3" and ARDOUR.PluginType.VST3 or ARDOUR.PluginType.LV2
local processor = ARDOUR.LuaAPI.new_plugin(Session, "QV Ventrex Rack", pluginType, "")
check(not processor:isnil(), format .. " plug-in found and made")
if processor:isnil() then
  print("RESULT " .. failures .. " checks failed")
  close_session()
  return
end
check(track:add_processor_by_index(processor, 0, nil, true) == 0, format .. " plug-in inserted into the track")

-- The Ostrine unit, on by default, colours the sine: a level equal to the dry one would
-- mean the audio went round the plug-in.
local default = level("default state, Ostrine on both channels")
check(default > dry - 12 and default < dry + 12, "audio passes through the rack")
check(math.abs(default - dry) > 0.5, "the default state's Ostrine units change the level")

if format == "LV2" then
  -- Ardour switches an LV2 off through its "Enabled" port, as the plug-in window's own switch
  -- and the mixer strip's LED do, keeping it active: the dry input comes out, and once enabled
  -- again the rack plays as before.
  local insert = processor:to_insert()
  insert:enable(false)
  local disabled = level("disabled by the host")
  check(math.abs(disabled - dry) < 0.05, "disabled by the host, the dry input comes out")
  insert:enable(true)
  local enabled = level("enabled again by the host")
  check(math.abs(enabled - default) < 0.05, "enabled again, the rack plays as before")
end

if format == "VST3" then
  -- Parameters by their names, as the host lists them.
  local plugin = processor:to_insert():plugin(0)
  local index = {}
  local n = 0
  while true do
    local id, found = plugin:nth_parameter(n, false)
    if not found[2] then break end
    local _, descriptor = plugin:get_parameter_descriptor(id, ARDOUR.ParameterDescriptor())
    index[descriptor[2].label] = n
    n = n + 1
  end
  check(n == 61, "the host lists 61 parameters, found " .. n)

  local function set(name, normalised)
    check(ARDOUR.LuaAPI.set_processor_param(processor, index[name], normalised), "set " .. name)
  end

  set("Ostrine 1: Unit ON/Unit OFF", 0)
  set("Ostrine 2: Unit ON/Unit OFF", 0)
  local unitsOff = level("both units off")
  check(math.abs(unitsOff - dry) < 0.05, "with both units off the output is the dry input")

  -- The gain knob's skew puts unity at its middle; 0.75 gives end * 0.75^(1/skew).
  local gainEnd = 10 ^ 0.6
  local skew = math.log(0.5) / math.log(1 / gainEnd)
  local expectedGain = 20 * math.log(gainEnd * 0.75 ^ (1 / skew), 10)
  set("Rack Out", 0.75)
  local louder = level("Rack Out at 0.75")
  check(math.abs(louder - unitsOff - expectedGain) < 0.1,
        string.format("Rack Out at 0.75 adds %.2f dB (expected %.2f dB)", louder - unitsOff, expectedGain))

  set("Rack Out", 0.5)
  set("Channel 1 Unit Selection", 0)
  set("Channel 2 Unit Selection", 0)
  set("KRX-1 1: Drive", 1)
  set("KRX-1 2: Drive", 1)
  local driven = level("KRX-1 on with its drive up")
  check(math.abs(driven - unitsOff) > 1, "the driven KRX-1 unit changes the output")

  set("Rack Out", 0)
  local silent = level("Rack Out at 0")
  check(silent < -90, "Rack Out at 0 is silent")

  set("Bypass", 1)
  local bypassed = level("bypassed")
  check(math.abs(bypassed - dry) < 0.05, "bypass gives the dry input back")
end

close_session()
if failures == 0 then
  print("RESULT every check passed")
else
  print("RESULT " .. failures .. " checks failed")
end
