# Run after the page links (cmake -DPAGE_DIR=... -P web_version.cmake): names the game's script
# in the page with a version drawn from the game's files, stackfire.js?v=<hash>. The page asks
# for the other files with the same version (its locateFile), so a server can keep all three
# for a long time (scripts/serve_page.py) and a new build is still fetched at once: its files
# have new names.
set(hashed "")
foreach(name stackfire.js stackfire.wasm stackfire.data)
  file(SHA256 ${PAGE_DIR}/${name} hash)
  string(APPEND hashed ${hash})
endforeach()
string(SHA256 version "${hashed}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${PAGE_DIR}/stackfire.html page)
string(REGEX REPLACE "src=\"stackfire\\.js(\\?v=[0-9a-f]*)?\"" "src=\"stackfire.js?v=${version}\"" page "${page}")
file(WRITE ${PAGE_DIR}/stackfire.html "${page}")
