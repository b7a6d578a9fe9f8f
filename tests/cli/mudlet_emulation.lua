-- Mudlet's timer calls, on a clock of our own, as Mudlet 4 runs them:
-- - tempTimer(seconds, code) builds the interval as a QTime, QTime(0, 0, 0, 0)
--   .addMSecs(qRound(seconds * 1000)), and gives its QTimer the milliseconds since
--   midnight of that time: a time of day, so 24 hours or more wrap (126000 s fire
--   after 39600 s, 86400 s at once). qRound returns an int: past 2^31 - 1
--   milliseconds (24.8 days) it overflows, which is an error here.
-- - A temporary timer fires once and is then deleted; killTimer(id) deletes one that
--   has not fired and says true, else false.
-- - echo(text) writes to the main window: kept here with the time it was shown.
-- Timers due at the same millisecond fire in the order they were made.
--     mudlet.run(seconds)   run the clock on to that time
--     mudlet.shown          {{seconds, text}, ...}

mudlet = {now = 0, timers = {}, made = 0, shown = {}}

function tempTimer(seconds, code, repeating)
  assert(type(seconds) == "number", "tempTimer: the time is not a number")
  assert(not repeating, "tempTimer: a repeating timer")
  local ms = math.floor(seconds * 1000 + 0.5)
  if ms > 2147483647 then
    error("tempTimer(" .. seconds .. "): qRound(" .. seconds * 1000 .. ") overflows an int")
  end
  if type(code) == "string" then
    code = assert(loadstring(code))
  end
  assert(type(code) == "function", "tempTimer: no function or code")
  mudlet.made = mudlet.made + 1
  mudlet.timers[mudlet.made] = {due = mudlet.now + ms % 86400000, run = code}
  return mudlet.made
end

function killTimer(id)
  id = tonumber(id)
  if id and mudlet.timers[id] then
    mudlet.timers[id] = nil
    return true
  end
  return false
end

function echo(text)
  mudlet.shown[#mudlet.shown + 1] = {mudlet.now / 1000, text}
end

function mudlet.run(seconds)
  local stop = seconds * 1000
  while true do
    local id, timer = nil, nil
    for i, t in pairs(mudlet.timers) do
      if t.due <= stop and (not timer or t.due < timer.due or (t.due == timer.due and i < id)) then
        id, timer = i, t
      end
    end
    if not timer then
      break
    end
    mudlet.now = timer.due
    mudlet.timers[id] = nil
    timer.run()
  end
  mudlet.now = stop
end

-- Runs a chunk as the Mudlet alias does (loadstring), at the clock's time.
function mudlet.load(text)
  local chunk = assert(loadstring(text))
  chunk()
end

-- What was shown, a line each: "SECONDS: TEXT", without the text's outer line breaks.
function mudlet.report()
  for _, shown in ipairs(mudlet.shown) do
    io.write(string.format("%d: %s\n", shown[1], (shown[2]:gsub("^\n", ""):gsub("\n$", ""))))
  end
end
