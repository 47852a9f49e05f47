-- wrk: POST each prepared SendOnlineData body (BODY_FILE, one a line) once; thread k of n takes
-- lines k, k+n, k+2n ... When a thread runs out it starts again (those answers are replays).
local threads = {}
local counter = 0

function setup(thread)
  thread:set("id", counter)
  counter = counter + 1
  table.insert(threads, thread)
end

function init(args)
  bodies = {}
  local n, line_number = tonumber(os.getenv("THREADS")), 0
  for line in io.lines(os.getenv("BODY_FILE")) do
    if line_number % n == id then table.insert(bodies, line) end
    line_number = line_number + 1
  end
  next_body = 1
  replays = 0
  refused = 0
end

function request()
  if next_body > #bodies then
    next_body = 1
    replays = replays + 1
  end
  local body = bodies[next_body]
  next_body = next_body + 1
  return wrk.format("POST", nil, {["Content-Type"] = "application/json"}, body)
end

-- A refusal costs the server less than a finished match: count them so none pass as one.
function response(status, headers, body)
  if not string.find(body, '"Message":"Successful"', 1, true) then refused = refused + 1 end
end

function done(summary, latency, requests)
  local refusals = 0
  for _, thread in ipairs(threads) do
    if thread:get("replays") > 0 then
      print("note: a thread ran out of prepared matches; later answers were replays")
    end
    refusals = refusals + thread:get("refused")
  end
  if refusals > 0 then print("note: " .. refusals .. " answers were not Successful") end
end
