// The zip library, for output.js to import when it first zips and for
// open-files.js when it first opens a file.
export { inflateSync, unzipSync, zipSync } from 'fflate';
